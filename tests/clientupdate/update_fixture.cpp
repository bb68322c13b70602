/*
 * Builds a client update scene on disk and lets a test vary it piece by piece. SetUp must run
 * first: it keeps the installation's registry text, and SetSwitch and RemoveUpdaterKey each write
 * the registry file anew from that text, so the later call replaces the earlier one. The file list
 * works the other way, since ListFile adds to what was listed before. Files get their times from
 * "YYYYMMDDhhnnss" marks, and MarkOf reads such a mark back in the same local time.
 */
#include "clientupdate/update_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/client_update.h"
#include "platform/os/process_info.h"
#include "platform/os/registry.h"
#include "platform/rtl/datetime.h"
#include "support/test_install.h"

namespace fs = std::filesystem;

namespace {

const std::string kSwitchLine = "GoAhead=0\n";

// Reads the digits at fixed places: "20240301120000" gives year 124, month 2 and day 1, since
// std::tm counts years from 1900 and months from 0.
time_t MarkTime(const std::string& mark) {
  std::tm tm{};
  tm.tm_year = std::stoi(mark.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(mark.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(mark.substr(6, 2));
  tm.tm_hour = std::stoi(mark.substr(8, 2));
  tm.tm_min = std::stoi(mark.substr(10, 2));
  tm.tm_sec = std::stoi(mark.substr(12, 2));
  // With -1 mktime finds out itself whether summer time applies, so the hour comes back unchanged
  // through localtime_r in MarkOf.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// Where private temporary folders are made (see platform/os/temp_folders.h).
std::vector<std::string> TempBases() {
  std::vector<std::string> bases;
  // A variable that is unset or empty is left out.
  for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"})
    if (const char* v = std::getenv(var); v && *v) bases.push_back(v);
  bases.push_back("/tmp");
  return bases;
}

}  // namespace

void ClientUpdateTest::SetUp() {
  OptionFormTest::SetUp();
  fs::create_directories(Source());
  // Kept before the first SetSwitch, whose replace call would throw if the switch line were
  // missing.
  registry_ = ReadWhole(os::RegistryFile());
  ASSERT_NE(registry_.find(kSwitchLine), std::string::npos);
  SetSwitch("1");
  os::SetExecutableFileName(Host() + "/orvasto");
  fs::create_directories(work / "manager");
  for (const char* f : {"messages.txt", "sysoptions.txt"})
    fs::copy_file(TestInstall::BinDir() + "/manager/" + f, work / ("manager/" + std::string(f)));
  work.Write("manager/filelist.txt", "");
  setenv("KV_MANAGER_DATA", (work / "manager").c_str(), 1);
}

void ClientUpdateTest::TearDown() {
  os::SetExecutableFileName("");
  OptionFormTest::TearDown();
}

void ClientUpdateTest::SetSwitch(const std::string& goAhead) {
  std::string text = registry_;
  // The one switch line becomes two: "1" gives "GoAhead=1" followed by the "UpdateSource" line.
  text.replace(text.find(kSwitchLine), kSwitchLine.size(), "GoAhead=" + goAhead + "\nUpdateSource=" + Source() + "\n");
  std::ofstream(os::RegistryFile(), std::ios::binary | std::ios::trunc) << text;
}

void ClientUpdateTest::RemoveUpdaterKey() {
  std::string text = registry_;
  // The section heading must be followed directly by the switch line; otherwise find gives npos
  // and erase throws.
  const std::string section = "[HKEY_LOCAL_MACHINE\\Software\\RUPX\\Halvern]\n" + kSwitchLine;
  text.erase(text.find(section), section.size());
  std::ofstream(os::RegistryFile(), std::ios::binary | std::ios::trunc) << text;
}

void ClientUpdateTest::UseProgramFolders(const std::vector<std::string>& folders) {
  std::string ini = "[WorkDLLPath]\r\n";
  // Keys count from 1: the folders "a" and "b" become Path1=a and Path2=b.
  for (size_t i = 0; i < folders.size(); ++i) ini += "Path" + std::to_string(i + 1) + "=" + folders[i] + "\r\n";
  std::ofstream(Host() + "/OrvastoS.ini", std::ios::binary | std::ios::trunc) << ini;
}

void ClientUpdateTest::ListFile(const std::string& name, const std::string& mark, const std::string& path) {
  fileList_ += "[" + name + "]\nModify=" + mark + "\nPath=" + path + "\n";
  work.Write("manager/filelist.txt", fileList_);
}

void ClientUpdateTest::PutArchive(const std::string& file, const std::vector<ZipEntrySpec>& entries) {
  fs::path path = fs::path(Source()) / file;
  fs::create_directories(path.parent_path());
  // A failed assertion leaves only this helper; the calling test runs on with the failure
  // recorded.
  ASSERT_TRUE(WriteZip(path.string(), entries)) << path;
}

void ClientUpdateTest::WriteFileAt(const std::string& path, const std::string& content, const std::string& mark) {
  fs::create_directories(fs::path(path).parent_path());
  // The unnamed stream closes at the end of this statement, so no late write can change the time
  // set below.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
  time_t t = MarkTime(mark);
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

std::string ClientUpdateTest::MarkOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return "";
  std::tm tm{};
  localtime_r(&st.st_mtime, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
  return buf;
}

std::vector<std::string> ClientUpdateTest::UpdateLog() const {
  std::string file =
      Host() + "/Log/Alert_" + kUpdateLogName + "_" + rtl::FormatDateTime("yyyymmdd", rtl::Now()) + ".log";
  std::vector<std::string> lines;
  std::istringstream in(ReadWhole(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Text up to and including the first "] " is cut off, so tests compare messages without their
    // prefix; a line without it is kept whole.
    size_t text = line.find("] ");
    lines.push_back(text == std::string::npos ? line : line.substr(text + 2));
  }
  return lines;
}

bool ClientUpdateTest::ArchiveLeftInTemp(const std::string& archiveName) {
  for (const auto& base : TempBases()) {
    std::error_code ec;
    // The archive lies in a folder made in the base: look one level down.
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec), end;
    // A base that cannot be opened sets ec, so the loop is skipped and the next base is tried.
    for (; !ec && it != end; it.increment(ec)) {
      if (it.depth() >= 1) it.disable_recursion_pending();
      if (it->path().filename() == archiveName) return true;
    }
  }
  return false;
}
