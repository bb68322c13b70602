/*
 * Unpacks a whole archive into memory first, then writes it below the target folder. Each entry's
 * path is walked one step at a time through open folder descriptors, matching existing names
 * without regard to case. Files are written under a temporary name and renamed into place. The
 * first failure ends the run with its reason in the error text.
 */
#include "safe_unpack.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "file_marks.h"
#include "platform/rtl/strings.h"
#include "zip_archive.h"

namespace kvdownload {
namespace {

bool Fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

// A folder's descriptor, closed when it goes.
class TFolderFd {
 public:
  // Owns the descriptor it is given; copying is disabled because two owners would close the same
  // number twice.
  explicit TFolderFd(int fd = -1) : fd_(fd) {}
  ~TFolderFd() { Reset(-1); }
  TFolderFd(const TFolderFd&) = delete;
  TFolderFd& operator=(const TFolderFd&) = delete;
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The name under which `name` exists in the folder: itself, else an entry that
// differs only in ASCII case (the smallest in byte order), else `name`.
std::string ExistingName(int folder, const std::string& name) {
  struct stat st;
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return name;
  // closedir also closes the descriptor behind the listing, so it gets a duplicate and the
  // caller's stays open.
  int dup = ::dup(folder);
  DIR* dir = dup >= 0 ? ::fdopendir(dup) : nullptr;
  if (!dir) {
    if (dup >= 0) ::close(dup);
    return name;
  }
  std::string best;
  while (dirent* e = ::readdir(dir))
    if (rtl::SameText(e->d_name, name) && (best.empty() || e->d_name < best)) best = e->d_name;
  ::closedir(dir);
  return best.empty() ? name : best;
}

// Enters the step below `folder`, making it when missing; a link or a file
// there is refused.
bool EnterStep(TFolderFd& folder, const std::string& step, std::string& error) {
  std::string name = ExistingName(folder.Get(), step);
  // Opening relative to the parent's descriptor with O_NOFOLLOW makes the system itself refuse a
  // link at this step, with no gap between a check and the use.
  int fd = ::openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // EEXIST is accepted because another process may have made the folder meanwhile; the second
    // open still checks what is there.
    if (::mkdirat(folder.Get(), name.c_str(), 0755) != 0 && errno != EEXIST)
      return Fail(error, "the folder \"" + name + "\" cannot be made");
    fd = ::openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0) return Fail(error, "\"" + name + "\" is no folder of the target");
  // Closes the parent, which is no longer needed once the child is open.
  folder.Reset(fd);
  return true;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take just part of the bytes, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Writes the file under a fresh name beside the old one, then renames it over.
bool ReplaceFile(int folder, const std::string& step, const TZipEntry& e, const std::string& bytes,
                 std::string& error) {
  std::string name = ExistingName(folder, step);
  std::mt19937_64 random{std::random_device{}()};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = ".kvdl-" + std::to_string(random());
    // O_EXCL fails on a name already in use, and the next attempt draws another. The mask drops
    // write permission for group and others and any set-id bits: 0777 becomes 0755. A mode of 0
    // means 0644.
    fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  e.mode ? (e.mode & 0755) : 0644);
  }
  if (fd < 0) return Fail(error, "\"" + name + "\" cannot be written");
  time_t when = FromDosTime(e.dosDate, e.dosTime);
  struct timespec times[2] = {{when, 0}, {when, 0}};
  // The time is set after the writing, which would otherwise change it again.
  bool ok = WriteAll(fd, bytes) && ::futimens(fd, times) == 0;
  // The close comes first in the expression so that it also runs after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (ok && ::renameat(folder, temp.c_str(), folder, name.c_str()) == 0) return true;
  ::unlinkat(folder, temp.c_str(), 0);
  return Fail(error, "\"" + name + "\" cannot be written");
}

}  // namespace

bool UnpackArchive(const std::string& archiveFs, const std::string& targetFs, int& files, std::string& error) {
  files = 0;
  std::string archive;
  std::vector<TZipEntry> entries;
  if (!OpenZipArchive(archiveFs, archive, entries, error)) return false;
  // Every file is extracted before the target is touched, so a damaged entry leaves the folder as
  // it was. The unpacked contents are all held in memory at once.
  std::vector<std::string> contents(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].folder && !ExtractEntry(archive, entries[i], contents[i], error)) return false;

  std::error_code ec;
  if (targetFs.empty()) return Fail(error, "no target folder");
  std::filesystem::create_directories(targetFs, ec);
  int top = ::open(targetFs.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) return Fail(error, "the target folder cannot be opened");
  TFolderFd target(top);
  for (size_t i = 0; i < entries.size(); ++i) {
    const TZipEntry& e = entries[i];
    // Each entry starts from its own duplicate of the top folder, because EnterStep closes the
    // descriptor it moves on from.
    TFolderFd folder(::dup(target.Get()));
    // For a file the last step is its own name and is not entered: "a/b/c.txt" walks two folders.
    // A file entry must therefore have at least one step.
    size_t walk = e.folder ? e.steps.size() : e.steps.size() - 1;
    for (size_t s = 0; s < walk; ++s)
      if (!EnterStep(folder, e.steps[s], error)) return false;
    if (e.folder) continue;
    if (!ReplaceFile(folder.Get(), e.steps.back(), e, contents[i], error)) return false;
    ++files;
  }
  return true;
}

}  // namespace kvdownload
