// Printing from the preview: the print button sets the print mode, asks the
// printer set-up dialog and prints the pages generated anew, so the print
// counts are taken once per print and the page count and recipient list do
// not double; a cancelled set-up prints and counts nothing.
#include <filesystem>

#include "graphics/graphics_test_util.h"
#include "platform/printing/printer_setup.h"
#include "platform/report/preview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "preview/preview_fixture.h"

using namespace gtest_graphics;

namespace {

class PreviewPrint : public PreviewTest {
 protected:
  void TearDown() override {
    SetPrinterSetupHandler({});
    PreviewTest::TearDown();
  }
  std::vector<std::string> Spooled() const {
    std::vector<std::string> files;
    if (std::filesystem::is_directory(out / "spool"))
      for (const auto& e : std::filesystem::directory_iterator(out / "spool")) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }
};

// What the format form and the server hold after a step.
struct Printed {
  TVROutputMode mode;
  int printCount;   // TC016 of the voucher
  int pageCount;    // the format form's voucher pages
  int recipientPages;  // page groups of the recipient's line
  int sheet;        // the sheet the preview shows
  size_t spooled;   // print jobs written
  bool operator==(const Printed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Printed& p) {
  return os << "mode " << int(p.mode) << " count " << p.printCount << " pages " << p.pageCount << " groups "
            << p.recipientPages << " sheet " << p.sheet << " jobs " << p.spooled;
}

int PageGroups(const TStringList* list) {
  if (list->Count() != 1) return -list->Count();
  const AnsiString line = (*list)[0];
  return static_cast<int>(std::count(line.begin(), line.end(), ';')) / 3;
}

TEST_F(PreviewPrint, EachPrintCountsTheVoucherOnceAndDoublesNothing) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");  // three voucher pages on two sheets
  ASSERT_NE(form, nullptr);
  std::vector<Printed> seen;
  auto look = [&](TCustomForm* f) {
    seen.push_back({form->OutputMode, PrintCount("C401", "20240301001"), form->PageCount,
                    PageGroups(form->RecipientPageList), PreviewOf(f)->QRPreview->PageNumber(), Spooled().size()});
  };
  driver.When("frmVRPreview")
      .Do("look", look)
      .Click("btnNextPage").Click("btnPrint").Do("look", look)
      .Click("btnPrint").Do("look", look)
      .Do("label", [](TCustomForm* f) { EXPECT_EQ(PreviewOf(f)->edtPageNo->Text(), "2"); })
      .Click("btnExit");
  form->OutputMode = omPreview;
  ASSERT_TRUE(form->PreviewReport());
  ASSERT_TRUE(driver.AllRulesRan());
  const std::vector<Printed> expected = {
      {omPreview, 0, 3, 3, 1, 0},  // the preview counts nothing
      {omPrint, 1, 3, 3, 2, 1},    // printed once: counted once, on the sheet it showed
      {omPrint, 2, 3, 3, 2, 2},    // a second print is a second count
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(form->PrintCountCalls, 1);  // the layout asks once per generation
  EXPECT_EQ(PrintCount("C401", "20240301002"), 2);  // another voucher stays as it was
  // Each job holds both sheets.
  if (HaveProgram("pdfinfo")) {
    for (const std::string& job : Spooled()) {
      int status = -1;
      EXPECT_EQ(PdfInfoField(RunProgram({"pdfinfo", out / "spool/" + job}, status), "Pages"), "2") << job;
    }
  }
}

TEST_F(PreviewPrint, ACancelledSetupPrintsAndCountsNothing) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  std::vector<bool> answers = {false, true};
  std::vector<int> chosen;
  SetPrinterSetupHandler([&](TPrinterSetupRequest& request) {
    chosen.push_back(request.PrinterIndex);
    bool ok = answers.front();
    answers.erase(answers.begin());
    if (ok) request.PrinterIndex = 1;  // the PNG file printer
    return ok;
  });
  int tagAfterCancel = -1, countAfterCancel = -1;
  size_t jobsAfterCancel = 9;
  driver.When("frmVRPreview")
      .Click("btnPrint")
      .Do("cancelled", [&](TCustomForm*) {
        tagAfterCancel = form->QuickRep1->Tag();
        countAfterCancel = PrintCount("C401", "20240301001");
        jobsAfterCancel = Spooled().size();
      })
      .Click("btnPrint")
      .Click("btnExit");
  form->QuickRep1->PrinterSettings()->SetPrinterIndex(0);
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_EQ(tagAfterCancel, 1);
  EXPECT_EQ(countAfterCancel, 0);
  EXPECT_EQ(jobsAfterCancel, 0u);
  // The dialog starts from the report's printer; the confirmed one prints.
  EXPECT_EQ(chosen, (std::vector<int>{0, 0}));
  EXPECT_EQ(form->QuickRep1->Tag(), 0);
  EXPECT_EQ(PrintCount("C401", "20240301001"), 1);
  EXPECT_EQ(Spooled(), (std::vector<std::string>{"print-0001-001.png", "print-0001-002.png"}));
}

}  // namespace
