// The fax stand-in on its own: the server list of its data file, connections,
// jobs written whole into the outbox, and the numbers and texts it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "os/test_folder.h"
#include "peers/fax/fax_job.h"
#include "platform/automation/ole_objects.h"
#include "platform/os/ini_file.h"
#include "support/test_install.h"

namespace {

// Gives each test a data file with two servers and two small page files in a folder of its own.
// KVRFAX_CONFIG leads the fax object to that data file, so the tests change the variable or the
// file and then refresh or connect.
class FaxObject : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first server names an outbox relative to this folder; the second names none, which
    // brings its default outbox into play.
    folder.Write("servers.ini",
                 "[Server1]\r\nName=总部传真\r\nAddress=127.0.0.1\r\nOutbox=out/hq\r\n\r\n"
                 "[Server2]\r\nName=Branch\r\nAddress=127.0.0.2\r\n");
    // The path is a temporary, which is fine because setenv copies the text.
    setenv("KVRFAX_CONFIG", (folder / "servers.ini").c_str(), 1);
    folder.Write("a.jpg", "first page");
    // The capitals in the extension are there to show that the job writes it in small letters.
    folder.Write("b.JPEG", "second page");
  }
  // Without this, later tests would be led to a data file whose folder is gone.
  void TearDown() override { unsetenv("KVRFAX_CONFIG"); }
  std::vector<std::string> Entries(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code a missing folder gives an empty list instead of an exception, so an
    // outbox that was not created counts as empty.
    for (const auto& e : std::filesystem::directory_iterator(folder / dir, ec))
      names.push_back(e.path().filename().string());
    // The order of a directory listing is not defined, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  TestInstall install;
  TestFolder folder;
};

TEST_F(FaxObject, ListsTheServersOfItsDataFile) {
  Variant app = CreateOleObject("KVRFAX.APP");
  app.Call("RefreshFaxServerInfo");
  ASSERT_EQ(app.Call("FaxServerCount").AsInteger(), 2);
  Variant name, address;
  // Servers are counted from 0. Name and address come back through the references, as wide text.
  app.Call("GetFaxServerInfo", {Variant(0), Variant::ByRef(name), Variant::ByRef(address)});
  EXPECT_EQ(name.VarType(), varOleStr);
  EXPECT_EQ(name.AsWideString(), u"总部传真");
  EXPECT_EQ(address.AsWideString(), u"127.0.0.1");
  // With two servers the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(app.Call("GetFaxServerInfo", {Variant(2), Variant::ByRef(name), Variant::ByRef(address)}),
               EOleException);
  folder.Write("servers.ini", "[Server1]\r\nName=Only\r\nAddress=127.0.0.3\r\n");
  // The refresh replaces the old list rather than adding to it: two servers become one.
  app.Call("RefreshFaxServerInfo");
  EXPECT_EQ(app.Call("FaxServerCount").AsInteger(), 1);
  // A missing data file is not an error; the list is simply empty.
  setenv("KVRFAX_CONFIG", (folder / "missing.ini").c_str(), 1);
  app.Call("RefreshFaxServerInfo");
  EXPECT_EQ(app.Call("FaxServerCount").AsInteger(), 0);
}

TEST_F(FaxObject, AJobIsWrittenWholeIntoTheOutboxOfItsServer) {
  // The application object is a temporary here, so the job must work after it has been released.
  Variant job = CreateOleObject("KVRFAX.APP").Call("SendFax");
  EXPECT_THROW(job.Call("AddFaxFile", {Variant(folder / "a.jpg")}), EOleException);  // not connected
  // An empty server text connects to the first server of the data file, as the job in out/hq shows
  // below.
  Variant server("");
  ASSERT_TRUE(job.Call("ConnectFaxServer", {Variant::ByRef(server)}).AsBoolean());
  job.Call("AddFaxFile", {Variant(folder / "a.jpg")});
  job.Call("AddFaxFile", {Variant(folder / "b.JPEG")});
  Variant number("+86 (21) 5555-0101"), receiver("K001");
  Variant id = job.Call("SendFax", {Variant::ByRef(number), Variant::ByRef(receiver), Variant("796"), Variant("")});
  job.Call("DisconnectFaxServer");
  std::vector<std::string> jobs = Entries("out/hq");
  ASSERT_EQ(jobs.size(), 1u);  // no half-written folder beside it
  // The id that SendFax returns is the name of the job's folder.
  EXPECT_EQ(VarToStr(id), jobs[0]);
  const std::string dir = folder / ("out/hq/" + jobs[0]);
  // Pages are renamed in the order they were added: a.jpg becomes page001.jpg and b.JPEG becomes
  // page002.jpeg.
  EXPECT_EQ(Entries("out/hq/" + jobs[0]), (std::vector<std::string>{"job.ini", "page001.jpg", "page002.jpeg"}));
  EXPECT_EQ(ReadWhole(dir + "/page002.jpeg"), "second page");
  TIniFile ini(dir + "/job.ini");
  EXPECT_EQ(ini.ReadString("Fax", "Number", ""), "+86 (21) 5555-0101");
  EXPECT_EQ(ini.ReadString("Fax", "Receiver", ""), "K001");
  EXPECT_EQ(ini.ReadString("Fax", "Sender", ""), "796");
  EXPECT_EQ(ini.ReadString("Fax", "Pages", ""), "2");
  EXPECT_EQ(ini.ReadString("Files", "File1", ""), "page001.jpg");
  // The outbox of a server without one of its own lies beside the data file.
  Variant branch("127.0.0.2");
  // Connecting alone creates the outbox folder; no job has been sent to this server yet.
  EXPECT_TRUE(job.Call("ConnectFaxServer", {Variant::ByRef(branch)}).AsBoolean());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "outbox/Server2"));
  // Files of an earlier connection do not travel with the next.
  EXPECT_THROW(job.Call("SendFax", {Variant::ByRef(number), Variant::ByRef(receiver), Variant("796"), Variant("")}),
               EOleException);
}

TEST_F(FaxObject, AnUnknownServerIsRefusedAndBadNumbersOrTextsAreNotSent) {
  Variant job = CreateOleObject("KVRFAX.APP").Call("SendFax");
  Variant unknown("127.0.0.9");
  // An unknown server is answered with false, not with an exception, and the same job object can
  // connect afterwards.
  EXPECT_FALSE(job.Call("ConnectFaxServer", {Variant::ByRef(unknown)}).AsBoolean());
  // A server is found by its name as well as by its address.
  Variant byName(u"总部传真");
  ASSERT_TRUE(job.Call("ConnectFaxServer", {Variant::ByRef(byName)}).AsBoolean());
  // A page is queued first, so that the refusals below come from the number or the text and not
  // from an empty job.
  job.Call("AddFaxFile", {Variant(folder / "a.jpg")});
  struct Case {
    const char* number;
    const char* receiver;
  };
  // Refused are an empty number, one without digits, line breaks in number or receiver that would
  // add lines to job.ini, and a number of 43 digits.
  for (const Case& c : {Case{"", "K001"}, Case{"call me", "K001"}, Case{"021\r\nReceiver=X", "K001"},
                        Case{"0211", "K001\r\n[Files]"}, Case{"1234567890123456789012345678901234567890123", "K001"}}) {
    Variant number(c.number), receiver(c.receiver);
    EXPECT_THROW(job.Call("SendFax", {Variant::ByRef(number), Variant::ByRef(receiver), Variant("796"), Variant("")}),
                 EOleException)
        << c.number << " / " << c.receiver;
  }
  // The refusals come before anything is written, so not even a partial folder is left.
  EXPECT_TRUE(Entries("out/hq").empty());
  EXPECT_THROW(job.Call("AddFaxFile", {Variant(folder / "missing.jpg")}), EOleException);
  // Blanks around the digits are accepted, while signs without a single digit are not a number.
  EXPECT_TRUE(fax::IsFaxNumber(" 0211 "));
  EXPECT_FALSE(fax::IsFaxNumber("+-()"));
}

}  // namespace
