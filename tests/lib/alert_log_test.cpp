/*
 * Checks where alert lines and exception reports end up and how each line is written, using real
 * files in a throwaway host folder. The fixture freezes the clock and resets the regional
 * settings, so whole files can be compared with fixed texts. The log folder comes from the
 * registry copy, else from beside the executable or, for exception reports, from a temporary
 * folder. Clock, executable name and environment variables belong to the process, so whatever a
 * test changes there has to be undone before the next one.
 */
#include <gtest/gtest.h>

#include "lib/alert_log.h"
#include "lib/host_fixture.h"
#include "lib/password_codec.h"
#include "platform/os/path_map.h"
#include "platform/os/process_info.h"
#include "platform/os/regional_settings.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"

namespace {

// A host with a fixed clock: 5 March 2024, 07:08:09.045.
class AlertLog : public HostFixture {
 protected:
  // The base goes first, as it makes the folder and the registry copy. The clock lambda reads now_
  // at each call, so a test moves time just by assigning now_.
  void SetUp() override {
    HostFixture::SetUp();
    now_ = rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(7, 8, 9, 45);
    rtl::SetClock([this] { return now_; });
    os::ResetRegionalSettings();
  }
  // The clock lambda points into this object, so it must be dropped before the fixture is
  // destroyed.
  void TearDown() override {
    rtl::SetClock(nullptr);
    os::ResetRegionalSettings();
    os::SetExecutableFileName("");
    HostFixture::TearDown();
  }
  std::string Log(const std::string& name) const { return ReadWhole(Host() + "/Log/" + name); }

  // Counts in days, so adding 1.0 / 24 moves the clock on by one hour.
  TDateTime now_;
};

}  // namespace

TEST_F(AlertLog, LinesAreAppendedToTheFileOfTheNameAndPeriod) {
  ASSERT_FALSE(os::DirectoryExists(Host() + "/Log"));
  EXPECT_TRUE(WriteAlertLog("VRBASE", "first", "D"));
  EXPECT_TRUE(os::DirectoryExists(Host() + "/Log"));  // made on first use
  now_ += 1.0 / 24;
  // Percent signs must come out unchanged: the text is data and not a format string.
  EXPECT_TRUE(WriteAlertLog("VRBASE", "second 100% %s %d", "D"));
  EXPECT_EQ(Log("Alert_VRBASE_20240305.log"),
            "[2024/03/05 07:08:09:045] first\r\n"
            "[2024/03/05 08:08:09:045] second 100% %s %d\r\n");
}

TEST_F(AlertLog, OneFilePerDayMonthOrYear) {
  struct Case {
    const char* period;
    const char* file;
  } cases[] = {
      {"D", "Alert_T_20240305.log"}, {"M", "Alert_T_202403.log"}, {"Y", "Alert_T_2024.log"},
      {"x", "Alert_T_20240305.log"}, {"d", "Alert_T_20240305.log"}, {"", "Alert_T_20240305.log"},
  };
  for (const auto& c : cases) EXPECT_TRUE(WriteAlertLog("T", c.period, c.period)) << c.period;
  EXPECT_EQ(Log("Alert_T_202403.log"), "[2024/03/05 07:08:09:045] M\r\n");
  EXPECT_EQ(Log("Alert_T_2024.log"), "[2024/03/05 07:08:09:045] Y\r\n");
  // Four of the six cases share the day file: D itself, and x, d and the empty period, which count
  // as a day too. They stand in table order.
  EXPECT_EQ(Log("Alert_T_20240305.log"),
            "[2024/03/05 07:08:09:045] D\r\n[2024/03/05 07:08:09:045] x\r\n"
            "[2024/03/05 07:08:09:045] d\r\n[2024/03/05 07:08:09:045] \r\n");
  // The next month and year get files of their own; the old ones stay as they are.
  now_ = rtl::EncodeDate(2025, 1, 2);
  EXPECT_TRUE(WriteAlertLog("T", "M", "M"));
  EXPECT_EQ(Log("Alert_T_202501.log"), "[2025/01/02 00:00:00:000] M\r\n");
  EXPECT_EQ(Log("Alert_T_202403.log"), "[2024/03/05 07:08:09:045] M\r\n");
}

// The dot in the name is taken for the start of an extension, so .log is not added after the date.
TEST_F(AlertLog, ANameWithADotGetsNoExtension) {
  EXPECT_TRUE(WriteAlertLog("Sanctra.Return", "x", "D"));
  EXPECT_TRUE(os::FileExists(Host() + "/Log/Alert_Sanctra.Return_20240305"));
  EXPECT_FALSE(os::FileExists(Host() + "/Log/Alert_Sanctra.Return_20240305.log"));
}

// The time separator also stands before the milliseconds, so 09:045 becomes 09.045.
TEST_F(AlertLog, TheTimeStampUsesTheRegionalSeparators) {
  os::RegionalSettings().DateSeparator = '-';
  os::RegionalSettings().TimeSeparator = '.';
  EXPECT_TRUE(WriteAlertLog("T", "x", "Y"));
  EXPECT_EQ(Log("Alert_T_2024.log"), "[2024-03-05 07.08.09.045] x\r\n");
}

TEST_F(AlertLog, WithoutTheRegistryTheLogGoesBesideTheExecutable) {
  unsetenv("KV_REGISTRY");
  folder.MakeFolder("bin");
  os::SetExecutableFileName(folder / "bin/orvasto");
  EXPECT_TRUE(WriteAlertLog("T", "x", "D"));
  EXPECT_EQ(ReadWhole(folder / "bin/Log/Alert_T_20240305.log"), "[2024/03/05 07:08:09:045] x\r\n");
  // The registry is back before the next call, so the file beside the executable shows that
  // WriteExeAlertLog goes there even when a host folder is registered.
  UseRegistry("registry.ini");
  EXPECT_TRUE(WriteExeAlertLog("KVDownLoadNewFileU", "y", "D"));  // the registry is not read
  EXPECT_TRUE(os::FileExists(folder / "bin/Log/Alert_KVDownLoadNewFileU_20240305.log"));
  EXPECT_FALSE(os::DirectoryExists(Host() + "/Log"));
}

TEST_F(AlertLog, AFolderThatCannotBeMadeFailsQuietly) {
  // A plain file stands where the host folder should be, so no Log folder can be made beneath it.
  folder.Write("NotAFolder", "x");
  UseRegistry("registry.ini", "0", folder / "NotAFolder");
  EXPECT_FALSE(WriteAlertLog("T", "x", "D"));
  EXPECT_FALSE(AppendAlertLine("x"));
  WriteErrorReport(nullptr, "ctx", "msg");  // nothing raised
  UseRegistry("registry.ini", "0", "Q:\\unmapped");
  EXPECT_FALSE(WriteAlertLog("T", "x", "D"));
}

TEST_F(AlertLog, ReadClientPathTakesClientPathElseServerPath) {
  EXPECT_EQ(ReadClientPath(), Host());
  // Rewrites the file KV_REGISTRY already points at; the new answer shows that the registry is
  // read afresh. ClientPath is blank here, so ServerPath is taken.
  folder.Write("registry.ini", "[HKEY_LOCAL_MACHINE\\Software\\KVR\\Orvasto]\nClientPath=\nServerPath=/srv\n");
  EXPECT_EQ(ReadClientPath(), "/srv");
  folder.Write("registry.ini", "[HKEY_LOCAL_MACHINE\\Software\\KVR\\Orvasto]\nClientPath=dword:1\n");
  EXPECT_EQ(ReadClientPath(), "");  // a value of the wrong type reads as none
  unsetenv("KV_REGISTRY");
  EXPECT_EQ(ReadClientPath(), "");
}

TEST_F(AlertLog, TheExceptionReportOfAPlainException) {
  EConvertError e("bad 100%d value");
  // A blank context leaves an unbroken rule of 68 dashes, and an empty programmer message leaves
  // its line out.
  WriteErrorReport(&e, "  ", "");
  // The class and message are one entry over two lines, so only the first carries a time, here
  // without milliseconds.
  EXPECT_EQ(Log("Alert_VLERPGenerator_20240305.log"),
            "[2024/03/05 07:08:09] " + std::string(68, '-') + "\r\n"
            "[2024/03/05 07:08:09] " + GB("讯息信息:") + "\r\n"
            "[2024/03/05 07:08:09] Exception is EConvertError\r\nMessage 01: bad 100%d value\r\n"
            "[2024/03/05 07:08:09] ErrorMessage Count: 1\r\n");
}

TEST_F(AlertLog, TheExceptionReportByKindWithContextAndProgrammerMessage) {
  EDBEngineError db("db", {{1, "one"}, {22, "two"}, {333, "three %s"}});
  // Each of the three inner errors gets a line and is counted; the exception's own text, db, is
  // not written.
  WriteErrorReport(&db, "Ctx ", "Check it");
  EOSError os("denied", 5);
  WriteErrorReport(&os, "", "  ");
  EInOutError io("io", 103);
  WriteErrorReport(&io, "", "");
  // With no exception, only the rule and the programmer message are written, without a count.
  WriteErrorReport(nullptr, "", "only this");
  const std::string p = "[2024/03/05 07:08:09] ";
  // Half a rule: two halves make the 68 dashes, and a context goes between them with its own
  // trailing space kept.
  const std::string h(34, '-');
  EXPECT_EQ(Log("Alert_VLERPGenerator_20240305.log"),
            p + h + " on Ctx  " + h + "\r\n" +
            p + GB("讯息信息:") + "\r\n" +
            p + "EDBEngineError Error 01: Code: 1, Message: one\r\n" +
            p + "EDBEngineError Error 02: Code: 22, Message: two\r\n" +
            p + "EDBEngineError Error 03: Code: 333, Message: three %s\r\n" +
            p + "ErrorMessage Count: 3\r\n" +
            p + "Programer Message: Check it\r\n" +
            p + h + h + "\r\n" + p + GB("讯息信息:") + "\r\n" +
            p + "EWin32Error Error 01: Code: 5, Message: denied\r\n" + p + "ErrorMessage Count: 1\r\n" +
            p + h + h + "\r\n" + p + GB("讯息信息:") + "\r\n" +
            p + "EInOutError Error 01: Code: 103, Message: io\r\n" + p + "ErrorMessage Count: 1\r\n" +
            p + h + h + "\r\n" + p + "Programer Message: only this\r\n");
}

TEST_F(AlertLog, TheExceptionReportBaseFallsBackToAPrivateTemporaryFolder) {
  EXPECT_EQ(GetAlertLogBase(), Host());
  unsetenv("KV_REGISTRY");
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  // Copied at once, since unsetenv may leave the pointer from getenv dangling.
  std::string savedXdg = xdg ? xdg : "";
  unsetenv("XDG_RUNTIME_DIR");
  folder.MakeFolder("tmp");
  setenv("TMPDIR", (folder / "tmp").c_str(), 1);
  std::string userTemp = folder / ("tmp/kv-" + std::to_string(::geteuid()));
  // Without a registry and XDG_RUNTIME_DIR, the base is a folder under TMPDIR that carries the
  // effective user id, such as kv-1000.
  EXPECT_EQ(GetAlertLogBase(), userTemp);
  EXPECT_TRUE(AppendAlertLine("to the user's folder"));
  EXPECT_TRUE(os::FileExists(userTemp + "/Log/Alert_VLERPGenerator_20240305.log"));
  // No private folder to be had: "C:\Temp", which is nothing unless drive C is set up.
  ::unlink((userTemp + "/Log/Alert_VLERPGenerator_20240305.log").c_str());
  ::rmdir((userTemp + "/Log").c_str());
  ::rmdir(userTemp.c_str());
  ::symlink("/tmp", userTemp.c_str());
  // The name was cleared from the inside out, as rmdir takes only empty folders, and then given to
  // a symbolic link. A link is not accepted as the private folder, so the last choice is returned.
  EXPECT_EQ(GetAlertLogBase(), "C:\\Temp");
  EXPECT_FALSE(AppendAlertLine("lost"));
  os::SetDriveRoot('C', folder.Path());
  EXPECT_TRUE(AppendAlertLine("to drive C"));
  EXPECT_TRUE(os::FileExists(folder / "Temp/Log/Alert_VLERPGenerator_20240305.log"));
  os::SetDriveRoot('C', "");
  unsetenv("TMPDIR");
  if (!savedXdg.empty()) setenv("XDG_RUNTIME_DIR", savedXdg.c_str(), 1);
}

TEST_F(AlertLog, AnUndecodablePasswordIsReportedWithoutItsText) {
  // zz is no pair of hex digits, so decoding fails; the caller gets a marker text and no
  // exception.
  EXPECT_EQ(DecodeSQLSa("b0zz6c"), "KV_Say_Password_Error");
  std::string log = Log("Alert_VLERPGenerator_20240305.log");
  EXPECT_NE(log.find("Exception is EConvertError"), std::string::npos);
  EXPECT_NE(log.find(" on " + EncodeSQLSa("DecodeSQLSa") + " "), std::string::npos);
  EXPECT_NE(log.find("Programer Message: " + GB("解析 Sa 时发生错误!")), std::string::npos);
  // Neither the bad pair nor the readable one before it may reach the log.
  EXPECT_EQ(log.find("zz"), std::string::npos);
  EXPECT_EQ(log.find("b0"), std::string::npos);
}
