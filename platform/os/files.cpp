/*
 * Tests, creates, reads and appends to files through POSIX calls. Each function first sends its
 * path through MapPath and treats an empty result as failure. Errors come back only as false,
 * without a reason.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/path_map.h"

namespace os {
namespace {

bool StatIs(const std::string& fsPath, mode_t kind) {
  struct stat st;
  return !fsPath.empty() && ::stat(fsPath.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

}  // namespace

bool FileExists(std::string_view path) { return StatIs(MapPath(path), S_IFREG); }

bool DirectoryExists(std::string_view path) { return StatIs(MapPath(path), S_IFDIR); }

bool ForceDirectories(std::string_view path) {
  std::string fs = MapPath(path);
  if (fs.empty()) return false;
  while (fs.size() > 1 && fs.back() == '/') fs.pop_back();
  if (StatIs(fs, S_IFDIR)) return true;
  // Creates one prefix at a time: "/a/b" tries "/a", then "/a/b". An existing step is passed over,
  // also when another process has just made it; the final StatIs catches a plain file in the way.
  for (size_t i = 1; i <= fs.size(); ++i) {
    if (i < fs.size() && fs[i] != '/') continue;
    std::string step = fs.substr(0, i);
    if (::mkdir(step.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return StatIs(fs, S_IFDIR);
}

bool ReadFileBytes(std::string_view path, std::string& out) {
  std::string fs = MapPath(path);
  if (fs.empty()) return false;
  int fd = ::open(fs.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string data;
  char buf[65536];
  bool ok = true;
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // After a failed read the caller's string keeps its old content.
  if (ok) out = std::move(data);
  return ok;
}

bool AppendToFile(std::string_view path, std::string_view bytes) {
  std::string fs = MapPath(path);
  if (fs.empty()) return false;
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
  int fd = ::open(fs.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // A write may take fewer bytes than asked, so the loop goes on from there.
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace os
