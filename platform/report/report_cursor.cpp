/*
 * Keeps a mutex-guarded list of adapter functions and asks them, from the latest registration
 * back, for a cursor over a component.
 */
#include "platform/report/report_cursor.h"

#include <mutex>
#include <vector>

namespace {

std::vector<TQRCursorAdapter>& Adapters() {
  static std::vector<TQRCursorAdapter> adapters;
  return adapters;
}

std::mutex& AdapterLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

void RegisterReportCursorAdapter(TQRCursorAdapter adapter) {
  std::lock_guard<std::mutex> guard(AdapterLock());
  Adapters().push_back(std::move(adapter));
}

std::unique_ptr<TQRDataCursor> ReportCursor(TComponent* dataSet) {
  if (!dataSet) return nullptr;
  // Copied so that adapters run with the lock released; one that registered another adapter would
  // deadlock on it.
  std::vector<TQRCursorAdapter> adapters;
  {
    std::lock_guard<std::mutex> guard(AdapterLock());
    adapters = Adapters();
  }
  for (auto it = adapters.rbegin(); it != adapters.rend(); ++it)
    if (auto cursor = (*it)(dataSet)) return cursor;
  return nullptr;
}
