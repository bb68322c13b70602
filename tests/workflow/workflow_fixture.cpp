/*
 * Fixes the runtime clock, starts the layout fixture in the company QVTest61 and gives the tests
 * helpers that run a format form, fetch its sign-off records and read back what was printed or
 * logged. The clock is set before the base set-up and released after the base tear-down, so both
 * run at the fixed time. The log helpers rely on it, since the date is part of the file name they
 * open.
 */
#include "workflow/workflow_fixture.h"

#include <sstream>

#include "os/test_folder.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"

namespace {
// The sign-off labels' rows on a voucher page of the test layout.
constexpr int kSignInLeft = 12, kSignIn1 = 91 + 32 + 72 + 52, kSignInStep = 16;
}  // namespace

void WorkflowTest::SetUp() {
  rtl::SetClock([] { return rtl::EncodeDate(2024, 4, 20) + rtl::EncodeTime(9, 30, 0, 0); });
  LayoutTest::SetUp();
}

void WorkflowTest::TearDown() {
  LayoutTest::TearDown();
  rtl::SetClock(nullptr);
}

VoucherEnv WorkflowTest::Environment() const {
  VoucherEnv env;
  env.company = "QVTest61";
  // The line break before the section header keeps it on a line of its own even if the shipped
  // options end without one.
  env.sysOptions = ReadWhole(TestInstall::BinDir() + "/manager/sysoptions.txt") + "\n[QVTest61]\n" + CompanyOptions();
  return env;
}

TfrmStdTestFmt* WorkflowTest::RunFetched(const char* type, const char* number) {
  AnsiString where = "TC001=" + rtl::QuotedStr(type);
  if (number) where += " and TC002=" + rtl::QuotedStr(number);
  auto* f = Run<TfrmStdTestFmt>(DisposalStatement(where));
  if (f) Fetch(f, type);
  return f;
}

TfrmStdTestFmt* WorkflowTest::RunOneVoucher() { return Run<TfrmStdTestFmt>(VoucherStatement("C402", "20240410001")); }

void WorkflowTest::Fetch(TfrmVRFormat* f, const char* type) {
  f->VoucherType = type;
  f->WorkflowSignOff = true;
  f->FetchSignOffData("FXMR19");
}

std::vector<AnsiString> WorkflowTest::PrintedSignOff(TfrmVRBaseFmt* f, int n) const {
  std::vector<PageText> page = VoucherPage(f, n);
  std::vector<AnsiString> lines;
  // The outer loop goes by label row (y 247, 263, 279), so the lines come top down in whatever
  // order the page holds its texts. A row without text adds nothing.
  for (int i = 0; i < 3; ++i)
    for (const PageText& t : page)
      if (t.x == kSignInLeft && t.y == kSignIn1 + kSignInStep * i) lines.push_back(t.text);
  return lines;
}

std::string WorkflowTest::LogFile(const char* name) const {
  return ReadWhole(ReadClientPath() + "/Log/Alert_" + name + "_20240420.log");
}

std::vector<AnsiString> WorkflowTest::Log(const char* name) const {
  std::vector<AnsiString> lines;
  std::istringstream in(LogFile(name));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Searching back from 40 keeps a "] " further on in the message from being taken as the
    // stamp's end: in "[2024/04/20 09:30:00:000] mPara:" the hit is 24 and the text starts at 26.
    size_t text = line.rfind("] ", 40);
    lines.push_back(line.rfind("[2024/04/20 ", 0) == 0 && text != std::string::npos ? line.substr(text + 2) : line);
  }
  return lines;
}

AnsiString WorkflowTest::Field(const AnsiString& text) {
  // "12-04-2024" has 10 bytes and gets 4 blanks before it; a text of 14 bytes or more is returned
  // uncut.
  return text.size() < 14 ? AnsiString(14 - text.size(), ' ') + text : text;
}
