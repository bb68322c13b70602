/*
 * Gathers fax files in memory and delivers them as a job folder in a server's outbox. Connect
 * chooses the server and must succeed before AddFile or Send. A successful Send empties the file
 * list but keeps the connection, so another fax can follow; a failed one keeps the files for
 * another try.
 */
#include "peers/fax/fax_job.h"

#include <fcntl.h>
#include <stdio.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/os/files.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"

namespace fax {
namespace {

// 64 MiB, applied to each file and not to the job as a whole.
constexpr uintmax_t kMaxFaxFile = 64u << 20;
// Counted in bytes: of characters that take three bytes in UTF-8, 66 fit.
constexpr size_t kMaxText = 200;

// These texts become lines of job.ini, where a line break inside one would start a new key or
// section.
void CheckText(const std::string& text, const char* what) {
  if (text.size() > kMaxText) throw Exception(std::string("The ") + what + " is too long");
  // Read as unsigned, the bytes of UTF-8 characters are 0x80 and above and pass; as signed values
  // they could fall below 0x20.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) throw Exception(std::string("The ") + what + " holds control characters");
}

// The extension of a fax file as the job writes it: letters and digits, at
// most five, lower case; "dat" when there is none.
std::string SafeExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::string out;
  for (char c : ext.empty() ? ext : ext.substr(1)) {
    // A sixth character or a foreign sign gives "dat" for the whole extension, not a shortened
    // one: ".TIFF" becomes "tiff", ".backup" becomes "dat".
    if (!std::isalnum(static_cast<unsigned char>(c)) || out.size() == 5) return "dat";
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out.empty() ? "dat" : out;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes the buffer, so the test after it also catches a write that fails only then, as
  // on a full disk.
  out.close();
  if (!out) throw Exception("Cannot write " + path.string());
}

// The sequence tells apart jobs made within the same second, as in fax-20240301-101500-2.
std::string JobName(int sequence) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "fax-%Y%m%d-%H%M%S", &tm);
  return std::string(buf) + "-" + std::to_string(sequence);
}

}  // namespace

bool IsFaxNumber(const std::string& number) {
  std::string n = rtl::Trim(number);
  if (n.empty() || n.size() > 40) return false;
  bool digit = false;
  for (unsigned char c : n) {
    if (std::isdigit(c)) digit = true;
    else if (c != ' ' && c != '+' && c != '-' && c != '(' && c != ')') return false;
  }
  // At least one digit is required, so "(+)" is refused.
  return digit;
}

bool TFaxJob::Connect(const std::vector<TFaxServer>& servers, const std::string& server) {
  // Done first, so that a failed Connect leaves the job unconnected and without files from before.
  Disconnect();
  const TFaxServer* s = FindFaxServer(servers, server);
  if (!s) return false;
  std::error_code ec;
  std::filesystem::create_directories(s->outbox, ec);
  // The error of create_directories is not looked at; what counts is whether the folder is there
  // now.
  if (!std::filesystem::is_directory(s->outbox, ec)) return false;
  server_ = *s;
  connected_ = true;
  return true;
}

void TFaxJob::AddFile(const std::string& path) {
  if (!connected_) throw Exception("Not connected to a fax server");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw Exception("Cannot find the fax file " + path);
  // If the size cannot be read, file_size answers the largest value, so the file is refused here
  // as too large.
  if (std::filesystem::file_size(path, ec) > kMaxFaxFile) throw Exception("The fax file " + path + " is too large");
  TFile f;
  f.extension = SafeExtension(path);
  if (!os::ReadFileBytes(path, f.bytes)) throw Exception("Cannot read the fax file " + path);
  files_.push_back(std::move(f));
}

std::string TFaxJob::Send(const std::string& number, const std::string& receiver, const std::string& sender,
                          const std::string& note) {
  if (!connected_) throw Exception("Not connected to a fax server");
  if (files_.empty()) throw Exception("The fax has no pages");
  if (!IsFaxNumber(number)) throw Exception("Not a fax number: " + number);
  CheckText(receiver, "receiver");
  CheckText(sender, "sender");
  CheckText(note, "note");

  namespace fs = std::filesystem;
  // The work folder lies in the outbox itself, so the final rename stays within one file system.
  // mkdtemp replaces the X's in pattern with a unique ending.
  std::string pattern = (fs::path(server_.outbox) / ".job-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw Exception("Cannot write into the outbox " + server_.outbox);
  fs::path work = pattern;
  try {
    std::string ini = "[Fax]\r\nNumber=" + rtl::Trim(number) + "\r\nReceiver=" + receiver + "\r\nSender=" + sender +
                      "\r\nNote=" + note + "\r\nServer=" + server_.name + "\r\nPages=" +
                      std::to_string(files_.size()) + "\r\n\r\n[Files]\r\n";
    for (size_t i = 0; i < files_.size(); ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "page%03zu.", i + 1);
      std::string file = name + files_[i].extension;
      WriteFile(work / file, files_[i].bytes);
      ini += "File" + std::to_string(i + 1) + "=" + file + "\r\n";
    }
    WriteFile(work / "job.ini", ini);
    for (int sequence = 1; sequence < 10000; ++sequence) {
      std::string name = JobName(sequence);
      // RENAME_NOREPLACE keeps an existing job: a taken name fails with EEXIST and the next
      // sequence is tried. Other errors end the loop, since a new name would not help.
      if (::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, (fs::path(server_.outbox) / name).c_str(),
                      RENAME_NOREPLACE) == 0) {
        files_.clear();
        return name;
      }
      if (errno != EEXIST) break;
    }
    throw Exception("Cannot write into the outbox " + server_.outbox);
  } catch (...) {
    std::error_code ec;
    // The overload with an error code does not throw for file-system errors, so a failed cleanup
    // does not hide the first exception.
    fs::remove_all(work, ec);
    throw;
  }
}

void TFaxJob::Disconnect() {
  connected_ = false;
  files_.clear();
}

}  // namespace fax
