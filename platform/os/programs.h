// Starting programs: always by full path with an argument vector, never
// through a shell, so no argument is ever read as a command.
#pragma once

#include <vector>

#include "platform/rtl/strings.h"

namespace os {

struct TProgramResult {
  bool Started = false;  // the program was found and began to run
  int ExitCode = -1;     // its exit status (when it ended normally and was waited for)
  int Signal = 0;        // the signal that ended it, 0 when none
  AnsiString Error;      // why it could not be started
};

// `path` and `workFolder` are path texts of the system (mapped by MapPath);
// `path` must be a full path. `args` are the arguments after the program name.
// An empty `workFolder` keeps the current one.
//
// RunProgram waits for the program to end. StartProgram does not: the program
// runs on its own (no zombie is left behind) and only Started and Error are set.
TProgramResult RunProgram(std::string_view path, const std::vector<AnsiString>& args,
                          std::string_view workFolder = {});
TProgramResult StartProgram(std::string_view path, const std::vector<AnsiString>& args,
                            std::string_view workFolder = {});

// RunProgram that also collects what the program writes to its standard
// output, up to `limit` bytes (the rest is read and dropped); its standard
// input is empty.
TProgramResult RunProgramOutput(std::string_view path, const std::vector<AnsiString>& args, std::string& output,
                                size_t limit = 1 << 20);

}  // namespace os
