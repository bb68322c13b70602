// The printer seam: the list of printers a report can print on, the one
// chosen, and the jobs sent to it. Reports hand over finished page pictures;
// a printer device turns them into paper or files.
//
// Printer() is the global printer object. Its list starts with the file
// printers (index 0 "File (PDF)", the default printer; index 1 "File (PNG)")
// and goes on with the CUPS destinations that `lpstat` reports, when it is
// installed (looked up the first time the list is read). PrinterIndex -1
// means the default printer.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/metafile.h"
#include "platform/rtl/exceptions.h"

// One print job: the pages in print order, printed Copies times (collated).
struct TPrintJob {
  AnsiString Title;            // system code page
  int Copies = 1;
  double PaperWidthValue = 2159;   // tenths of a millimetre
  double PaperLengthValue = 2794;
  std::vector<std::shared_ptr<const TMetafile>> Pages;  // page pictures of the paper's size
};

class TPrinterDevice {
 public:
  virtual ~TPrinterDevice() = default;
  virtual AnsiString Name() const = 0;
  // Prints the job; a failure raises EPrinter (nothing is half written).
  virtual void Print(const TPrintJob& job) = 0;
};

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The printers' names, in index order.
  std::vector<AnsiString> Printers();
  int PrinterCount();
  // -1 is the default printer; anything outside -1 to the last index raises EPrinter.
  int PrinterIndex() const { return index_; }
  void SetPrinterIndex(int index);
  // The device that index (-1: the default) stands for.
  TPrinterDevice& Device(int index = -1);

  // Sends the job to the printer of `index` (-1: the default).
  void Print(const TPrintJob& job, int index = -1);

  // Adds a printer at the end of the list; returns its index.
  int AddPrinter(std::unique_ptr<TPrinterDevice> device);
  // Looks for CUPS destinations again (dropping those found before).
  void RefreshPrinters();

 private:
  void Detect();
  std::vector<std::unique_ptr<TPrinterDevice>> devices_;
  size_t fixedCount_ = 0;
  bool detected_ = false;
  int index_ = -1;
};

TPrinter& Printer();
