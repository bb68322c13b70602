// The entries of the update library (kv_download.h).
#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "file_marks.h"
#include "kv_download.h"
#include "platform/os/path_map.h"
#include "safe_unpack.h"
#include "update_source.h"
#include "zip_archive.h"

namespace {

using namespace kvdownload;

// A null text from the caller reads as empty, because building a std::string from a null pointer
// is undefined behaviour. The entries pass their text parameters through here before using them.
std::string Text(const char* s) { return s ? s : ""; }

// The buffer must hold kErrorTextSize bytes, since its size is not passed in. A 300-byte text is
// cut to 255 bytes and the NUL goes to buffer[255]; a null buffer is skipped.
void PutError(char* buffer, const std::string& text) {
  if (!buffer) return;
  size_t n = std::min(text.size(), size_t(kErrorTextSize - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

// Lets a caller pass null for a result it does not want.
template <class T>
void Put(T* out, T value) {
  if (out) *out = value;
}

// The list into the caller's buffer: `count`, or -2 when it does not fit.
int32_t PutList(const std::string& text, int32_t count, char* buffer, int32_t size) {
  // The extra byte is the closing NUL: a ten-byte list needs a size of at least 11. When the list
  // does not fit, the buffer is left untouched rather than filled with part of it.
  if (!buffer || size <= 0 || text.size() + 1 > size_t(size)) return -2;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return count;
}

// Works in one pass over the source text, so the ampersands it writes itself are not escaped
// again. The double quote matters because names are placed inside a quoted attribute.
std::string XmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// No exception crosses an entry: a failure is the entry's failure answer.
template <class R, class Fn>
R Guarded(R failed, Fn body) {
  // R is taken from both `failed` and the body's use, which is why callers cast the literal to
  // int32_t. The body's result is converted to that type.
  try {
    return body();
  } catch (...) {
    return failed;
  }
}

// The archive bytes and the error text are dropped here, so the two list entries can report a
// refused archive just as -1.
bool CheckedEntries(const char* archive, std::vector<TZipEntry>& entries) {
  std::string bytes, error;
  return OpenZipArchive(os::MapPath(Text(archive)), bytes, entries, error);
}

}  // namespace

extern "C" bool CompareFileToDownEx(const char* Mark, const char* LocalFile, int32_t* State) {
  return Guarded(false, [&] {
    // The mark is parsed first; without a time stamp the local file is not looked at.
    std::optional<time_t> server = ParseMark(Text(Mark));
    if (!server) {
      Put(State, int32_t(-1));
      return false;
    }
    TFileState state = CompareWithServer(*server, os::MapPath(Text(LocalFile)));
    // The numeric values of TFileState go out as they are, so renumbering the enum would change
    // what callers receive.
    Put(State, int32_t(state));
    return state != TFileState::UpToDate;
  });
}

extern "C" bool CompareFileToDown(const char* Mark, const char* LocalFile) {
  return CompareFileToDownEx(Mark, LocalFile, nullptr);
}

extern "C" int32_t KVDownLoadFileEx(int32_t, const char*, const char* Product, const char*, const char* ServerFile,
                                    const char* LocalArchive, int32_t* Bytes, char* ErrorText, int32_t* ErrorCode,
                                    uint8_t) {
  return Guarded(int32_t(0), [&] {
    std::string from, error;
    int64_t bytes = 0;
    TSourceResult r = SourcePath(Text(Product), Text(ServerFile), from, error);
    // The copy runs only after the name is accepted, so `r` and `error` describe the first step
    // that failed, and `bytes` stays 0 for a refused name.
    if (r == srOk) r = CopyFromSource(from, os::MapPath(Text(LocalArchive)), bytes, error);
    // The size is held in 64 bits but returned in 32, so larger copies are reported as INT32_MAX
    // instead of wrapping to a negative number.
    Put(Bytes, int32_t(std::min<int64_t>(bytes, INT32_MAX)));
    Put(ErrorCode, int32_t(r));
    PutError(ErrorText, r == srOk ? std::string() : error);
    return r == srOk ? 1 : 0;
  });
}

extern "C" bool NeedDownLoad(const char* Product, const char* ServerFile, const char* LocalFile) {
  return Guarded(false, [&] {
    std::string from, error;
    if (SourcePath(Text(Product), Text(ServerFile), from, error) != srOk) return false;
    std::optional<time_t> server = FileTime(from);
    // A server file that is absent or not a regular file has no time, and the answer is then false
    // even when the local file is missing.
    return server && CompareWithServer(*server, os::MapPath(Text(LocalFile))) != TFileState::UpToDate;
  });
}

extern "C" int32_t UnZipFilesOrDir(const char* Archive, const char* TargetFolder, char* ErrorText, int32_t* FileCount) {
  return Guarded(int32_t(0), [&] {
    int files = 0;
    std::string error;
    bool ok = UnpackArchive(os::MapPath(Text(Archive)), os::MapPath(Text(TargetFolder)), files, error);
    // The count and the error text are set on failure too; success clears the error text.
    Put(FileCount, int32_t(files));
    PutError(ErrorText, ok ? std::string() : error);
    return ok ? 1 : 0;
  });
}

extern "C" int32_t UnZipFilesList(const char* Archive, char* Buffer, int32_t Size) {
  return Guarded(int32_t(-1), [&] {
    std::vector<TZipEntry> entries;
    if (!CheckedEntries(Archive, entries)) return -1;
    std::string text;
    for (const auto& e : entries) text += e.name + "\r\n";
    return PutList(text, int32_t(entries.size()), Buffer, Size);
  });
}

extern "C" int32_t UnZipFilesXML(const char* Archive, char* Buffer, int32_t Size) {
  return Guarded(int32_t(-1), [&] {
    std::vector<TZipEntry> entries;
    if (!CheckedEntries(Archive, entries)) return -1;
    std::string text = "<Files>";
    for (const auto& e : entries) {
      text += "<File Name=\"" + XmlEscaped(e.name) + "\"";
      // Folder entries carry no size but still count in the returned number.
      if (!e.folder) text += " Size=\"" + std::to_string(e.size) + "\"";
      text += "/>";
    }
    text += "</Files>";
    return PutList(text, int32_t(entries.size()), Buffer, Size);
  });
}

extern "C" int32_t GetFileList(const char* Product, const char* ServerFolder, char* Buffer, int32_t Size) {
  return Guarded(int32_t(-1), [&] {
    std::string folder, error;
    if (SourcePath(Text(Product), Text(ServerFolder), folder, error) != srOk) return -1;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return -1;
    // The system lists a folder in no fixed order. The set sorts the lines by their bytes, and
    // each line begins with the name.
    std::set<std::string> lines;
    // FileTime gives no value for anything but a regular file, which also drops ".", ".." and
    // subfolders.
    while (dirent* d = ::readdir(dir))
      if (std::optional<time_t> t = FileTime(folder + "/" + d->d_name))
        lines.insert(std::string(os::FromFileSystemPath(d->d_name)) + "\t" + FormatMark(*t) + "\r\n");
    ::closedir(dir);
    std::string text;
    for (const auto& l : lines) text += l;
    return PutList(text, int32_t(lines.size()), Buffer, Size);
  });
}
