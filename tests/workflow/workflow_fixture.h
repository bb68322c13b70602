// Format forms of the standard voucher layout (the voucher's own layout of
// the standard layout tests) in the company QVTest61, which works with the
// workflow product ("Sys060" "Y"): its voucher type C402 is registered and
// has sign-off records on the application server. The clock stands on
// 2024-04-20, so that the alert logs of the run are found by their names.
#pragma once

#include "lib/alert_log.h"
#include "stdlayout/layout_fixture.h"

class WorkflowTest : public LayoutTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  VoucherEnv Environment() const override;
  // Option lines of QVTest61 besides the shipped ones ("Sys174=Y").
  virtual std::string CompanyOptions() const { return ""; }

  // The report run's format form for the vouchers of `type` (all of them, or
  // the one numbered `number`), its sign-off records fetched as the
  // voucher-type layer has them fetched for a sign-off id "SANCTR".
  TfrmStdTestFmt* RunFetched(const char* type, const char* number = nullptr);
  // The run's format form for voucher C402 20240410001, nothing fetched.
  TfrmStdTestFmt* RunOneVoucher();
  // The fetch of a run's format form for the voucher type.
  static void Fetch(TfrmVRFormat* f, const char* type);
  // The sign-off lines printed on voucher page n (generated before), from
  // the top (the labels of the test layout).
  std::vector<AnsiString> PrintedSignOff(TfrmVRBaseFmt* f, int n) const;
  // The texts of today's alert log `name`, each line's text after its time
  // stamp; a line that holds CR LF itself comes in parts.
  std::vector<AnsiString> Log(const char* name) const;
  // The whole file.
  std::string LogFile(const char* name) const;
  // The sign-off lines' layout: a text right-aligned in 14 bytes.
  static AnsiString Field(const AnsiString& text);
};
