/*
 * Appends time-stamped lines to text files in a Log folder, for alerts and for error reports.
 * Named alerts go to a file per name and period; error reports go line by line into one daily file
 * with a fixed name. The base folder is looked up in the registry again on each write that uses
 * it, with a fallback when nothing is found. Failures end in a false result or are swallowed, so
 * that logging does not disturb the code that reports.
 */
#include "lib/alert_log.h"

#include "lib/host_registry.h"
#include "platform/os/file_names.h"
#include "platform/os/files.h"
#include "platform/os/process_info.h"
#include "platform/os/regional_settings.h"
#include "platform/os/registry.h"
#include "platform/os/temp_folders.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"

namespace {

// M gives one file a month and Y one a year; any other value, the empty one included, gives one a
// day.
AnsiString PeriodStamp(const AnsiString& period, TDateTime now) {
  if (period == "M") return rtl::FormatDateTime("yyyymm", now);
  if (period == "Y") return rtl::FormatDateTime("yyyy", now);
  return rtl::FormatDateTime("yyyymmdd", now);
}

// Appends one line to `fileName` in `folder` + "\Log", making the folder first.
bool AppendLogLine(const AnsiString& folder, const AnsiString& fileName, const AnsiString& line) {
  AnsiString logFolder = folder + "\\Log";
  // The folder is created on first use; if that fails, nothing is written and the caller gets
  // false.
  if (!os::DirectoryExists(logFolder) && !os::ForceDirectories(logFolder)) return false;
  return os::AppendToFile(logFolder + "\\" + fileName, line + "\r\n");
}

bool WriteAlertLogIn(const AnsiString& folder, const AnsiString& name, const AnsiString& text,
                     const AnsiString& period) {
  try {
    // One reading of the clock serves both the file name and the line's stamp, so a line written
    // around midnight lands in the file of its own day.
    TDateTime now = rtl::Now();
    AnsiString file = "Alert_" + name + "_" + PeriodStamp(period, now);
    // A name without a dot gets the extension: Send with period Y becomes Alert_Send_, the year
    // and .log.
    if (name.find('.') == AnsiString::npos) file += ".log";
    AnsiString stamp = rtl::FormatDateTime("yyyy/mm/dd hh:nn:ss:zzz", now, os::RegionalSettings());
    return AppendLogLine(folder, file, "[" + stamp + "] " + text);
  } catch (...) {
    return false;
  }
}

AnsiString ExecutableFolder() { return os::ExtractFilePath(os::ExecutableFileName()); }

}  // namespace

AnsiString ReadClientPath() {
  try {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(kHostRegistryKey)) return {};
    AnsiString path = reg.ReadString(kClientPathValue);
    // The server path counts only when the client path is empty. A missing key or a failed read
    // gives an empty result, and each caller then chooses its own fallback.
    return path.empty() ? reg.ReadString(kServerPathValue) : path;
  } catch (...) {
    return {};
  }
}

bool WriteAlertLog(const AnsiString& Name, const AnsiString& Text, const AnsiString& Period) {
  AnsiString host = ReadClientPath();
  return WriteAlertLogIn(host.empty() ? ExecutableFolder() : host, Name, Text, Period);
}

// Skips the registry, so the file lands beside the program even where a client path is set.
bool WriteExeAlertLog(const AnsiString& Name, const AnsiString& Text, const AnsiString& Period) {
  return WriteAlertLogIn(ExecutableFolder(), Name, Text, Period);
}

AnsiString GetAlertLogBase() {
  try {
    AnsiString base = ReadClientPath();
    if (base.empty()) base = os::UserTempPath();
    // An empty temp path or an exception falls through to the fixed folder below, so the result is
    // never empty.
    if (!base.empty()) return base;
  } catch (...) {
  }
  return "C:\\Temp";
}

bool AppendAlertLine(const AnsiString& Text) {
  try {
    TDateTime now = rtl::Now();
    AnsiString file = "Alert_VLERPGenerator_" + rtl::FormatDateTime("yyyymmdd", now) + ".log";
    // ddddd and tt are the short date and long time formats, taken here from the regional
    // settings, so the stamp's look varies between machines while the file name's does not.
    AnsiString stamp = rtl::FormatDateTime("ddddd tt", now, os::RegionalSettings());
    return AppendLogLine(GetAlertLogBase(), file, "[" + stamp + "] " + Text);
  } catch (...) {
    return false;
  }
}

// Writes a block of separate lines and ignores their results, so one failed line does not stop the
// rest. Without an exception the message part is left out, but the separator and the programmer's
// message are still written. A blank context makes the separator 68 plain hyphens.
void WriteErrorReport(const Exception* E, const AnsiString& Context, const AnsiString& ProgrammerMessage) {
  try {
    const AnsiString hyphens(34, '-');
    AnsiString header = hyphens;
    if (!rtl::Trim(Context).empty()) header += " on " + Context + " ";
    AppendAlertLine(header + hyphens);
    if (E) {
      AppendAlertLine(GB("讯息信息:"));
      int count = 1;
      // Numbers have at least two digits, so the first entry reads Error 01.
      auto coded = [](const char* kind, int number, int code, const AnsiString& message) {
        return rtl::Format(AnsiString(kind) + " Error %.2d: Code: %d, Message: %s", {number, code, message});
      };
      // A database exception can carry several errors, each with its own line: three entries are
      // numbered 01 to 03 and the closing count is 3. The other kinds count as one.
      if (const auto* db = dynamic_cast<const EDBEngineError*>(E)) {
        count = db->ErrorCount();
        for (int i = 0; i < count; ++i)
          AppendAlertLine(coded("EDBEngineError", i + 1, db->Errors(i).ErrorCode, db->Errors(i).Message));
      } else if (const auto* oe = dynamic_cast<const EOSError*>(E)) {
        AppendAlertLine(coded("EWin32Error", 1, oe->ErrorCode(), oe->Message()));
      } else if (const auto* io = dynamic_cast<const EInOutError*>(E)) {
        AppendAlertLine(coded("EInOutError", 1, io->ErrorCode(), io->Message()));
      } else {
        // The message is added after formatting, so a percent sign in it is not taken for a format
        // directive. The line break inside the text puts the message on a second line without a
        // stamp.
        AppendAlertLine(rtl::Format("Exception is %s\r\nMessage %.2d: ", {AnsiString(E->ClassName()), 1}) +
                        E->Message());
      }
      AppendAlertLine(rtl::Format("ErrorMessage Count: %d", {count}));
    }
    if (!rtl::Trim(ProgrammerMessage).empty()) AppendAlertLine("Programer Message: " + ProgrammerMessage);
  } catch (...) {
    // The report is best effort: nothing leaves it.
  }
}
