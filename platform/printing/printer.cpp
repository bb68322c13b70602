/*
 * Keeps the list of printer devices and passes jobs to one of them. The file printers come first
 * and are there from the start; Detect appends the CUPS destinations when the list is first needed
 * in full. fixedCount_ marks the border between the two parts.
 */
#include "platform/printing/printer.h"

#include "platform/printing/cups_printer.h"
#include "platform/printing/file_printer.h"

TPrinter::TPrinter() {
  devices_.push_back(std::make_unique<TFilePrinter>(TSpoolFormat::Pdf));
  devices_.push_back(std::make_unique<TFilePrinter>(TSpoolFormat::Png));
  fixedCount_ = devices_.size();
}

TPrinter::~TPrinter() = default;

void TPrinter::Detect() {
  if (detected_) return;
  // Set before the lookup, so an empty result is not looked up again until RefreshPrinters.
  detected_ = true;
  for (const AnsiString& name : CupsDestinations()) {
    std::string lp = FindProgramInPath("lp");
    if (lp.empty()) break;
    devices_.push_back(std::make_unique<TCupsPrinter>(name, lp));
  }
}

std::vector<AnsiString> TPrinter::Printers() {
  Detect();
  std::vector<AnsiString> names;
  for (const auto& d : devices_) names.push_back(d->Name());
  return names;
}

int TPrinter::PrinterCount() {
  Detect();
  return static_cast<int>(devices_.size());
}

void TPrinter::SetPrinterIndex(int index) {
  // PrinterCount() may start lpstat, so it is called only for an index beyond the file printers.
  if (index < -1 || (index >= static_cast<int>(fixedCount_) && index >= PrinterCount()))
    throw EPrinter("Printer index out of range");
  index_ = index;
}

TPrinterDevice& TPrinter::Device(int index) {
  // This is the first device, not the one chosen in index_.
  if (index == -1) return *devices_.front();
  if (index < -1 || (index >= static_cast<int>(fixedCount_) && index >= PrinterCount()))
    throw EPrinter("Printer index out of range");
  return *devices_[static_cast<size_t>(index)];
}

void TPrinter::Print(const TPrintJob& job, int index) {
  if (job.Pages.empty()) throw EPrinter("There are no pages to print");
  Device(index).Print(job);
}

int TPrinter::AddPrinter(std::unique_ptr<TPrinterDevice> device) {
  Detect();
  devices_.push_back(std::move(device));
  return static_cast<int>(devices_.size()) - 1;
}

void TPrinter::RefreshPrinters() {
  // Destroys the devices past the border, so references to them from Device() end here.
  devices_.resize(fixedCount_);
  detected_ = false;
  if (index_ >= static_cast<int>(fixedCount_)) index_ = -1;
  Detect();
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}
