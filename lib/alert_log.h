// Alert logs: trace and fault lines appended to plain text files in the "Log"
// folder of the host's installation, one file per log name and period, and the
// exception report log. Writers never raise; they answer False when the line
// could not be written (the folder could not be made, the file not opened or
// written), and the caller goes on.
//
// Alert log file: <host folder> + "\Log\" + "Alert_" + Name + "_" + stamp, plus
// ".log" unless Name contains a "."; the stamp is today as "YYYYMMDD" (period
// "D" and any other text), "YYYYMM" ("M") or "YYYY" ("Y"). The host folder is
// ReadClientPath(), else the folder of the host's executable. A line is "[" +
// "YYYY/MM/DD hh:nn:ss:zzz" + "] " + Text + CR LF, "/" and ":" being the
// regional date and time separators (os::RegionalSettings()).
//
// Exception report log: GetAlertLogBase() + "\Log\Alert_VLERPGenerator_" +
// "YYYYMMDD" + ".log", lines "[" + short date + " " + long time + "] " + Text.
//
// Log names are constants of the program, never outside text.
#pragma once

#include "platform/rtl/exceptions.h"

bool WriteAlertLog(const AnsiString& Name, const AnsiString& Text, const AnsiString& Period);
// The same in the host executable's folder + "\Log" (the registry is not read).
bool WriteExeAlertLog(const AnsiString& Name, const AnsiString& Text, const AnsiString& Period);

// The registry value "ClientPath", else "ServerPath", of the host's key; empty
// when neither is there.
AnsiString ReadClientPath();

bool AppendAlertLine(const AnsiString& Text);
// ReadClientPath(), else the user's own temporary folder (os::UserTempPath),
// else "C:\Temp" (which maps to a folder only where drive C is set up); any
// failure while finding it gives "C:\Temp".
AnsiString GetAlertLogBase();

// Writes an exception report block to the exception report log: a header line
// (34 hyphens, " on " + Context + " " when Context is not blank, 34 hyphens);
// when E is given "讯息信息:", the lines of E by its kind (database engine
// errors one per entry, operating-system and file errors with their code, any
// other "Exception is <class>" with its message) and "ErrorMessage Count: n";
// "Programer Message: " + ProgrammerMessage when that is not blank.
void WriteErrorReport(const Exception* E, const AnsiString& Context, const AnsiString& ProgrammerMessage);
