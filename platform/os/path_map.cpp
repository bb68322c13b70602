/*
 * Turns Windows-style path texts into file-system paths and converts the encoding on the way back.
 * MapPath works in a fixed order: separators, drive, code page, repeated slashes, and last the
 * letter case, for which ResolveCase looks at the disk. Drive roots live in a map shared by all
 * threads under g_driveMutex, with the environment as fallback. FromFileSystemPath does not
 * restore drive letters.
 */
#include "platform/os/path_map.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "platform/os/file_names.h"
#include "platform/rtl/codepage.h"

namespace os {
namespace {

std::mutex g_driveMutex;
std::map<char, std::string> g_driveRoots;

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// lstat does not follow links, so a symbolic link with a missing target still counts as existing.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` that matches `name` ignoring ASCII case; empty when none.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  // A folder that cannot be opened looks like one without a match, so ResolveCase keeps the
  // written name.
  if (!dir) return {};
  std::string best;
  while (dirent* e = ::readdir(dir)) {
    std::string entry = e->d_name;
    // readdir promises no order, so taking the smallest name makes the choice repeatable: for
    // "log", "LOG" wins over "Log".
    if (rtl::SameText(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  ::closedir(dir);
  return best;
}

std::string Join(const std::string& folder, const std::string& name) {
  // Adding a slash here would turn a relative path into an absolute one.
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// Each existing step under the case it has on disk.
std::string ResolveCase(const std::string& path) {
  bool absolute = !path.empty() && path[0] == '/';
  // Splitting into steps loses a final slash, so it is remembered here and put back at the end.
  bool trailing = path.size() > 1 && path.back() == '/';
  std::vector<std::string> steps;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) steps.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  std::string result = absolute ? "/" : "";
  bool resolving = true;
  for (const auto& step : steps) {
    std::string chosen = step;
    // An exact match wins before any search of the folder. With only "/srv/c" on disk,
    // "/SRV/C/New/Sub" becomes "/srv/c/New/Sub": "New" ends the resolving and "Sub" is not looked
    // up.
    if (resolving && step != "." && step != ".." && !Exists(Join(result, step))) {
      std::string found = FindIgnoringCase(result, step);
      if (found.empty()) resolving = false;
      else chosen = found;
    }
    result = Join(result, chosen);
  }
  if (trailing && (result.empty() || result.back() != '/')) result += '/';
  return result;
}

}  // namespace

void SetDriveRoot(char letter, std::string_view folder) {
  std::lock_guard<std::mutex> lock(g_driveMutex);
  // Erasing lets DriveRoot fall through to the environment variable again.
  if (folder.empty()) g_driveRoots.erase(UpperLetter(letter));
  else g_driveRoots[UpperLetter(letter)] = std::string(folder);
}

std::string DriveRoot(char letter) {
  char up = UpperLetter(letter);
  {
    std::lock_guard<std::mutex> lock(g_driveMutex);
    auto it = g_driveRoots.find(up);
    if (it != g_driveRoots.end()) return it->second;
  }
  std::string var = std::string("KV_DRIVE_") + up;
  const char* env = std::getenv(var.c_str());
  return env ? std::string(env) : std::string();
}

std::string MapPath(std::string_view path) {
  if (path.empty()) return {};
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') return {};  // network name
  std::string text;
  text.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // Both bytes are copied together because the second may equal the code of a backslash and must
    // not become a slash.
    if (IsLeadByteAt(path, i)) {
      text += path[i];
      text += path[++i];
      continue;
    }
    text += path[i] == '\\' ? '/' : path[i];
  }
  if (text.size() >= 2 && IsLetter(text[0]) && text[1] == ':') {
    std::string root = DriveRoot(text[0]);
    if (root.empty()) return {};
    // "C:\Log" with the root "/srv/c" gives "/srv/c//Log", which is why slashes are collapsed
    // after this step. "C:Log" gives "/srv/c/Log", so it counts from the drive's root.
    text = root + "/" + text.substr(2);
  }
  if (!IsAscii(text)) {
    try {
      text = rtl::ToUtf8(text, rtl::SystemCodePage());
    } catch (const std::exception&) {
      // A code page without converter: the bytes are taken as they are.
    }
  }
  std::string collapsed;
  for (char c : text)
    if (!(c == '/' && !collapsed.empty() && collapsed.back() == '/')) collapsed += c;
  return ResolveCase(collapsed);
}

AnsiString FromFileSystemPath(std::string_view fsPath) {
  if (IsAscii(fsPath)) return AnsiString(fsPath);
  try {
    return rtl::FromUtf8(fsPath, rtl::SystemCodePage());
  } catch (const std::exception&) {
    return AnsiString(fsPath);
  }
}

}  // namespace os
