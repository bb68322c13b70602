/*
 * Picks a base directory from the environment and makes folders of mode 0700 in it. Both
 * constructors go through mkdtemp and differ only in the base, and the destructor deletes the tree
 * under the stored path. Failure is never thrown on purpose here: an empty path means that no
 * folder could be had, so callers test for that.
 */
#include "platform/os/temp_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/os/path_map.h"

namespace os {
namespace {

// A real folder (not a link) of the effective user that others cannot enter.
bool IsOwnPrivateFolder(const std::string& path) {
  // lstat does not follow a link, so a link to a folder fails S_ISDIR. The mask 077 covers all
  // group and other bits: 0700 passes, 0750 does not.
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

bool IsFolder(const char* path) {
  struct stat st;
  return path && path[0] == '/' && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

std::string RuntimeDir() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg && xdg[0] == '/' && IsOwnPrivateFolder(xdg)) return xdg;
  return {};
}

std::string SharedTempDir() {
  const char* tmp = std::getenv("TMPDIR");
  if (IsFolder(tmp)) return tmp;
  return "/tmp";
}

std::string StripSlashes(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

TPrivateTempFolder::TPrivateTempFolder() {
  std::string base = RuntimeDir();
  if (base.empty()) base = SharedTempDir();
  std::string pattern = StripSlashes(base) + "/kv-XXXXXX";
  if (::mkdtemp(pattern.data())) path_ = FromFileSystemPath(pattern);
}

TPrivateTempFolder::TPrivateTempFolder(std::string_view parent) {
  std::string base = MapPath(parent);
  if (base.empty()) return;
  std::string pattern = StripSlashes(base) + "/kv-XXXXXX";
  if (::mkdtemp(pattern.data())) path_ = FromFileSystemPath(pattern);
}

TPrivateTempFolder::~TPrivateTempFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(MapPath(path_), ec);
}

AnsiString RunTempFolder() {
  static std::mutex mutex;
  static std::unique_ptr<TPrivateTempFolder> folder;
  std::lock_guard<std::mutex> lock(mutex);
  // Made under the lock, so threads that call at once share one folder; a failed attempt is tried
  // again at the next call.
  if (!folder || !folder->Valid()) folder = std::make_unique<TPrivateTempFolder>();
  return folder->Path();
}

AnsiString UserTempPath() {
  std::string runtime = RuntimeDir();
  std::string path = !runtime.empty() ? StripSlashes(runtime) + "/kv"
                                      : StripSlashes(SharedTempDir()) + "/kv-" + std::to_string(::geteuid());
  // EEXIST is usual after the first run; the check below then decides whether the existing entry
  // can be used.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsOwnPrivateFolder(path) ? FromFileSystemPath(path) : AnsiString();
}

}  // namespace os
