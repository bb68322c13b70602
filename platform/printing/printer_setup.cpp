/*
 * Passes a printer choice through an exchangeable handler and checks the answer before anyone sees
 * it. PrinterSetupDialog fills the request from the global printer and stores only the confirmed
 * index.
 */
#include "platform/printing/printer_setup.h"

#include <mutex>

#include "platform/printing/printer.h"

namespace {

std::mutex& HandlerLock() {
  static std::mutex lock;
  return lock;
}

TPrinterSetupHandler& Handler() {
  static TPrinterSetupHandler handler;
  return handler;
}

}  // namespace

TPrinterSetupHandler SetPrinterSetupHandler(TPrinterSetupHandler handler) {
  std::lock_guard<std::mutex> guard(HandlerLock());
  std::swap(Handler(), handler);
  return handler;
}

bool ExecutePrinterSetup(TPrinterSetupRequest& request) {
  TPrinterSetupHandler handler;
  {
    std::lock_guard<std::mutex> guard(HandlerLock());
    // Copied so that the handler runs without the lock and may itself install another handler.
    handler = Handler();
  }
  // The handler works on a copy, so a cancelled or refused answer leaves the caller's request
  // unchanged.
  TPrinterSetupRequest answer = request;
  if (handler && !handler(answer)) return false;
  int count = static_cast<int>(answer.Printers.size());
  if (answer.PrinterIndex < -1 || answer.PrinterIndex >= count || answer.Copies < 1) return false;
  request = answer;
  return true;
}

bool PrinterSetupDialog() {
  TPrinterSetupRequest request;
  request.Printers = Printer().Printers();
  request.PrinterIndex = Printer().PrinterIndex();
  if (!ExecutePrinterSetup(request)) return false;
  Printer().SetPrinterIndex(request.PrinterIndex);
  return true;
}
