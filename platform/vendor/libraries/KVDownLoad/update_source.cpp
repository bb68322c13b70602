/*
 * Finds files of a product's update source and copies them out. SourcePath reads the source folder
 * from the registry and joins a checked server name to it, and the path it returns is what
 * CopyFromSource expects as fromFs. Both report through a TSourceResult plus an error text, and
 * SourcePath sets fsPath only on srOk.
 */
#include "update_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "platform/os/path_map.h"
#include "platform/os/registry.h"
#include "platform/rtl/codepage.h"
#include "relative_names.h"

namespace kvdownload {
namespace {

std::string SourceFolderText(const std::string& product) {
  try {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // A separator in product would reach a different registry key, so such a name counts as having
    // no source.
    if (product.empty() || product.find_first_of("\\/") != std::string::npos ||
        !reg.OpenKeyReadOnly("Software\\" + product + "\\Halvern"))
      return {};
    return rtl::Trim(reg.ReadString("UpdateSource"));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

TSourceResult SourcePath(const std::string& product, const std::string& serverName, std::string& fsPath,
                         std::string& error) {
  std::string root = os::MapPath(SourceFolderText(product));
  if (root.empty()) {
    error = "no update source is set up (registry value UpdateSource of Software\\" + product + "\\Halvern)";
    return srNoSource;
  }
  std::vector<std::string> steps;
  std::string reason, utf8;
  try {
    utf8 = rtl::ToUtf8(serverName, rtl::SystemCodePage());
  } catch (const std::exception&) {
    reason = "no text of the system code page";
  }
  // A leading "\" names the top of the source, not the root of the machine.
  size_t lead = utf8.find_first_not_of("\\/");
  // An empty name, or one of separators alone, means the source folder itself; this is settled
  // before the network test, so "\\" also gives the root.
  if (reason.empty() && lead == std::string::npos) {
    fsPath = root;
    return srOk;
  }
  // "\pics\a.bmp" passes on as "pics\a.bmp", while "\\host\a.bmp" is refused before its steps are
  // looked at.
  if (!reason.empty() || utf8.compare(0, 2, "\\\\") == 0 || utf8.compare(0, 2, "//") == 0 ||
      !SplitRelativeName(utf8.substr(lead), steps, reason)) {
    error = "the server file name \"" + serverName + "\" is refused: " + (reason.empty() ? "a network name" : reason);
    return srBadName;
  }
  fsPath = os::MapPath(os::FromFileSystemPath(root + "/" + JoinSteps(steps)));
  return srOk;
}

TSourceResult CopyFromSource(const std::string& fromFs, const std::string& toFs, int64_t& bytes, std::string& error) {
  bytes = 0;
  std::ifstream in(fromFs, std::ios::binary);
  if (fromFs.empty() || !in) {
    error = "the file is not in the update source";
    return srMissing;
  }
  int fd = toFs.empty() ? -1 : ::open(toFs.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "the archive cannot be written";
    return srWriteFailed;
  }
  std::vector<char> buf(1 << 16);
  bool ok = true;
  while (ok && in) {
    in.read(buf.data(), std::streamsize(buf.size()));
    size_t n = size_t(in.gcount()), done = 0;
    // write may take only part of the buffer or be interrupted by a signal, so the loop resumes at
    // done.
    while (ok && done < n) {
      ssize_t w = ::write(fd, buf.data() + done, n - done);
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      if (ok) done += size_t(w);
    }
    bytes += int64_t(done);
  }
  // Only end of file counts as success; a read error also stops the outer loop.
  ok = in.eof() && ok;
  // close stands first so that the descriptor is released even after a failed copy.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    error = "the archive cannot be written";
    return srWriteFailed;
  }
  return srOk;
}

}  // namespace kvdownload
