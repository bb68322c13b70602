/*
 * Lists and feeds CUPS printers by running the programs lpstat and lp. Names read from lpstat are
 * converted from UTF-8 to the system code page, and Print converts the destination and title back
 * before it passes them on. A failed listing just yields no names, while a failed print raises
 * EPrinter.
 */
#include "platform/printing/cups_printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "platform/os/programs.h"
#include "platform/os/temp_folders.h"
#include "platform/printing/file_printer.h"
#include "platform/rtl/codepage.h"

std::string FindProgramInPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  // The fallback serves only an unset PATH; one that is set but empty finds nothing.
  std::string_view rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string_view dir = rest.substr(0, colon);
    // The remainder is cut off before the test below, so a skipped entry still moves the search
    // on.
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (dir.empty() || dir[0] != '/') continue;  // never the current folder
    std::string candidate = std::string(dir) + "/" + std::string(name);
    struct stat st;
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

std::vector<AnsiString> CupsDestinations() {
  std::vector<AnsiString> names;
  std::string lpstat = FindProgramInPath("lpstat");
  if (lpstat.empty()) return names;
  std::string out;
  os::TProgramResult r = os::RunProgramOutput(lpstat, {"-e"}, out, 1 << 16);
  if (!r.Started || r.ExitCode != 0) return names;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    // A last line without a newline ends at the end of the text; start then passes out.size() and
    // the loop stops.
    if (end == std::string::npos) end = out.size();
    AnsiString line = rtl::Trim(std::string_view(out).substr(start, end - start));
    if (!line.empty()) names.push_back(rtl::FromUtf8(line, rtl::SystemCodePage()));
    start = end + 1;
  }
  return names;
}

void TCupsPrinter::Print(const TPrintJob& job) {
  AnsiString folder = os::RunTempFolder();
  if (folder.empty()) throw EPrinter("There is no private temporary folder for the print job");
  // Atomic, so jobs printed at once from several threads get different file names.
  static std::atomic<int> counter{0};
  std::string path = folder + "/cups-job-" + std::to_string(++counter) + ".pdf";
  TPrintJob once = job;
  once.Copies = 1;  // lp repeats the document
  WritePdfDocument(once, path);
  int cp = rtl::SystemCodePage();
  // "--" ends the options, so lp takes the path as a file name; a copy count below 1 becomes 1.
  std::vector<AnsiString> args = {"-d", rtl::ToUtf8(destination_, cp), "-n", std::to_string(std::max(1, job.Copies)),
                                  "-t", rtl::ToUtf8(job.Title, cp), "--", path};
  os::TProgramResult r = os::RunProgram(lp_, args);
  ::unlink(path.c_str());
  // The file is already gone here, so neither exception leaves it behind.
  if (!r.Started) throw EPrinter("Cannot start " + lp_ + ": " + r.Error);
  if (r.ExitCode != 0)
    throw EPrinter("Printing on " + destination_ + " failed: lp ended with status " + std::to_string(r.ExitCode));
}
