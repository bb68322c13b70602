/*
 * Starts programs with fork and exec and learns through a pipe whether the exec worked. Spawn
 * serves the three public functions: Prepare builds everything before the fork, Exec runs in the
 * new process, and the parent drains the output, reads the start error and reaps its child, in
 * that order. For a detached start an extra process in between ends at once, so the parent's wait
 * does not last as long as the program.
 */
#include "platform/os/programs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/os/path_map.h"

namespace os {
namespace {

// argv points into the strings of argStore, so a filled Launch must not be copied or have its
// arguments changed.
struct Launch {
  std::string program;
  std::string folder;
  std::vector<std::string> argStore;
  std::vector<char*> argv;
};

// Does the work that allocates memory, which is not allowed in the child after a fork in a process
// with threads.
bool Prepare(std::string_view path, const std::vector<AnsiString>& args, std::string_view workFolder,
             Launch& l, TProgramResult& r) {
  l.program = MapPath(path);
  if (l.program.empty() || l.program[0] != '/') {
    r.Error = "Program path is not a full path: " + AnsiString(path);
    return false;
  }
  if (!workFolder.empty()) {
    l.folder = MapPath(workFolder);
    if (l.folder.empty()) {
      r.Error = "Working folder cannot be mapped: " + AnsiString(workFolder);
      return false;
    }
  }
  l.argStore.push_back(l.program);
  for (const auto& a : args) l.argStore.push_back(a);
  // Pointers are taken only once argStore is complete, since a later push_back could move the
  // strings.
  for (auto& a : l.argStore) l.argv.push_back(a.data());
  l.argv.push_back(nullptr);
  return true;
}

// In the child: only async-signal-safe calls. The errno of a failed start goes
// up the pipe; a successful exec closes it (close-on-exec), which the parent
// reads as success.
[[noreturn]] void Exec(const Launch& l, int errFd, int outFd = -1) {
  int err = 0;
  if (outFd >= 0) {
    int nullFd = ::open("/dev/null", O_RDONLY);
    // Copies made by dup2 do not inherit close-on-exec, so they stay open in the program while the
    // original descriptors close.
    if (nullFd < 0 || ::dup2(nullFd, 0) < 0 || ::dup2(outFd, 1) < 0) err = errno;
  }
  // A failed chdir stops the start, so the program does not run in the wrong folder.
  if (!l.folder.empty() && ::chdir(l.folder.c_str()) != 0) err = errno;
  if (!err) {
    ::execv(l.program.c_str(), l.argv.data());
    // Reached only when execv fails, as it does not return on success.
    err = errno;
  }
  ssize_t ignored = ::write(errFd, &err, sizeof err);
  (void)ignored;
  ::_exit(127);
}

// The errno sent by the child, 0 when the program started.
int ReadStartError(int fd) {
  int err = 0;
  ssize_t n;
  do {
    n = ::read(fd, &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  // End of file without data means that the write ends closed with no error sent. The parent must
  // have closed its own write end first, or the read would wait forever.
  return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

void WaitFor(pid_t pid, int* status) {
  while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
  }
}

TProgramResult Spawn(std::string_view path, const std::vector<AnsiString>& args, std::string_view workFolder,
                       bool wait, std::string* output = nullptr, size_t limit = 0) {
  TProgramResult r;
  Launch l;
  if (!Prepare(path, args, workFolder, l, r)) return r;
  int fds[2];
  // Setting close-on-exec as the pipe is made leaves no gap in which another thread's fork and
  // exec could inherit it.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    r.Error = std::strerror(errno);
    return r;
  }
  int outFds[2] = {-1, -1};
  if (output && ::pipe2(outFds, O_CLOEXEC) != 0) {
    r.Error = std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return r;
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    r.Error = std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    if (output) {
      ::close(outFds[0]);
      ::close(outFds[1]);
    }
    return r;
  }
  if (pid == 0) {
    ::close(fds[0]);
    if (!wait) {
      // Detach: the grandchild runs the program; the child ends at once.
      pid_t grandchild = ::fork();
      if (grandchild < 0) {
        int err = errno;
        ssize_t ignored = ::write(fds[1], &err, sizeof err);
        (void)ignored;
        ::_exit(127);
      }
      // Orphaned by this exit, the grandchild is reaped by the system. It still holds the error
      // pipe, so a failed exec reaches the original caller.
      if (grandchild > 0) ::_exit(0);
    }
    // Without output, outFds[1] is -1 and Exec leaves standard input and output as they are.
    Exec(l, fds[1], outFds[1]);
  }
  ::close(fds[1]);
  if (output) {
    ::close(outFds[1]);
    char buf[4096];
    for (;;) {
      // The output is drained before the wait, because a program blocked on a full pipe would not
      // end.
      ssize_t n = ::read(outFds[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      // With a limit of 10 and 8 bytes held, a read of 5 adds 2 and drops 3. Reading goes on at
      // zero room so the writer does not block.
      size_t room = limit > output->size() ? limit - output->size() : 0;
      output->append(buf, std::min(room, static_cast<size_t>(n)));
    }
    ::close(outFds[0]);
  }
  int err = ReadStartError(fds[0]);
  int status = 0;
  // The child is reaped even when the start failed, so no zombie remains.
  WaitFor(pid, &status);
  if (err) {
    r.Error = std::strerror(err);
    return r;
  }
  r.Started = true;
  if (wait) {
    // After a death by signal ExitCode keeps its -1.
    if (WIFEXITED(status)) r.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.Signal = WTERMSIG(status);
  }
  return r;
}

}  // namespace

TProgramResult RunProgramOutput(std::string_view path, const std::vector<AnsiString>& args, std::string& output,
                                size_t limit) {
  output.clear();
  return Spawn(path, args, {}, true, &output, limit);
}

TProgramResult RunProgram(std::string_view path, const std::vector<AnsiString>& args, std::string_view workFolder) {
  return Spawn(path, args, workFolder, true);
}

TProgramResult StartProgram(std::string_view path, const std::vector<AnsiString>& args,
                            std::string_view workFolder) {
  return Spawn(path, args, workFolder, false);
}

}  // namespace os
