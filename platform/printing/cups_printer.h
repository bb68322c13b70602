// CUPS printers: a job is written as a PDF document into this run's private
// temporary folder and handed to `lp` (started with an argument vector, never
// through a shell), which CUPS then prints; the file is removed afterwards.
#pragma once

#include <string>

#include "platform/printing/printer.h"

class TCupsPrinter : public TPrinterDevice {
 public:
  TCupsPrinter(AnsiString destination, std::string lpProgram)
      : destination_(std::move(destination)), lp_(std::move(lpProgram)) {}
  AnsiString Name() const override { return destination_; }
  void Print(const TPrintJob& job) override;

 private:
  AnsiString destination_;
  std::string lp_;
};

// The full name of a program found in the folders of PATH (absolute ones
// only); empty when it is not there.
std::string FindProgramInPath(std::string_view name);

// The destinations `lpstat -e` lists (one name a line); empty when lpstat is
// missing or fails.
std::vector<AnsiString> CupsDestinations();
