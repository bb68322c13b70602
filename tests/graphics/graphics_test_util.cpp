/*
 * Gives the drawing tests a temporary folder, a way to run external tools and measures of what was
 * drawn. The folder is made on first use and shared by later calls in the process. Tools run in a
 * forked child whose output is read through a pipe, and the ink helpers scan a bitmap pixel by
 * pixel against a background colour.
 */
#include "graphics_test_util.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace gtest_graphics {

std::filesystem::path ScratchDir() {
  // Never destroyed: the exit handler still needs it.
  static const std::filesystem::path* dir = [] {
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_graphics_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    auto* made = new std::filesystem::path(pattern);
    std::atexit([] {
      // The error code overload keeps a failed removal from throwing during exit.
      std::error_code ec;
      std::filesystem::remove_all(*dir, ec);
    });
    return made;
  }();
  return *dir;
}

std::string RunProgram(const std::vector<std::string>& argv, int& status) {
  status = -1;
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // _exit skips the exit handlers inherited from the parent, which would otherwise delete its
    // scratch folder. A program that cannot be executed thus ends with status 127.
    _exit(127);
  }
  // While the parent holds the write end open, read would never report end of file.
  close(fds[1]);
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, n);
  close(fds[0]);
  int raw = 0;
  // Waiting comes after reading, since a child with a full pipe would block. Death by a signal
  // leaves the status at -1.
  if (pid > 0 && waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) status = WEXITSTATUS(raw);
  return out;
}

bool HaveProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  // The <= also visits an empty last entry, which stands for the current directory.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

int InkCount(const TBitmap& bitmap, TColor background) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) count += bitmap.Pixel(x, y) != background;
  return count;
}

TRect InkBounds(const TBitmap& bitmap, TColor background) {
  // Starts inside out so that the first ink pixel sets all edges; right and bottom are exclusive.
  // A single pixel at (3, 4) gives 3, 4, 4, 5.
  TRect r{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) != background) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect{} : r;
}

}  // namespace gtest_graphics
