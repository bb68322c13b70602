// The file printers: each job becomes files in the spool folder, one PDF file
// holding all pages (vector drawing on cairo's PDF surface, pages of the
// paper's size in points, the job title as the document title), or one PNG
// file per page at 96 dots per inch.
//
// The spool folder is the setting made with SetSpoolFolder, else the folder
// the environment variable KV_SPOOL_DIR names, else "spool" in this run's
// private temporary folder. File names are "print-NNNN.pdf" and
// "print-NNNN-PPP.png", NNNN the first number not yet taken in the folder.
#pragma once

#include <string>

#include "platform/printing/printer.h"

enum class TSpoolFormat { Pdf, Png };

class TFilePrinter : public TPrinterDevice {
 public:
  explicit TFilePrinter(TSpoolFormat format) : format_(format) {}
  AnsiString Name() const override;
  void Print(const TPrintJob& job) override;
  // The files the last job wrote.
  const std::vector<std::string>& LastFiles() const { return lastFiles_; }

 private:
  TSpoolFormat format_;
  std::vector<std::string> lastFiles_;
};

// The spool folder, made (mode 0700) when missing; raises EPrinter when it cannot be made.
std::string SpoolFolder();
// Sets the spool folder (a file-system path); empty goes back to the default.
void SetSpoolFolder(const std::string& folder);

// Writes the pages as one PDF document (all copies), or raises EPrinter.
void WritePdfDocument(const TPrintJob& job, const std::string& path);
