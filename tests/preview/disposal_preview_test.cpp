// The disposal voucher end to end: its option form, opened as the host opens
// it, previews a voucher with its own format form; printing from the preview
// counts the voucher once, and printing again once more.
#include <filesystem>

#include "disposal/fxmr19_opt.h"
#include "platform/printing/file_printer.h"
#include "platform/report/preview.h"
#include "platform/report/qrprinter.h"
#include "preview/preview_fixture.h"

namespace {

class DisposalPreview : public PreviewTest {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    // The disposal option form in place of the page output tests' program.
    controller->FreeForm();
    controller->Free();
    controller = nullptr;
    opt = nullptr;
    disposal = Open<TfrmFxmr19>();
    ASSERT_NE(disposal, nullptr);
  }
  TfrmFxmr19* disposal = nullptr;
};

// What the format form, the server and the spool hold after a step.
struct Seen {
  TVROutputMode mode;
  int printCount, pageCount, sheets;
  size_t spooled;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "mode " << int(s.mode) << " count " << s.printCount << " pages " << s.pageCount << " sheets "
            << s.sheets << " jobs " << s.spooled;
}

TEST_F(DisposalPreview, PrintingFromThePreviewCountsTheVoucherOncePerPrint) {
  disposal->PrinterIndex = 1;  // File (PNG): a picture per sheet

  std::vector<Seen> seen;
  auto look = [&](TCustomForm* f) {
    TfrmVRPreview* p = PreviewOf(f);
    size_t spooled = 0;
    if (std::filesystem::is_directory(out / "spool"))
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out / "spool")) ++spooled;
    seen.push_back({p->FormatForm()->OutputMode, PrintCount("C401", "20240301001"), p->FormatForm()->PageCount,
                    p->QRPreview->PageCount(), spooled});
  };
  driver.When("frmVRPreview").Do("look", look).Click("btnPrint").Do("look", look).Click("btnPrint").Do("look", look)
      .Click("btnExit");
  ASSERT_TRUE(disposal->RunWithParams(Variant::ArrayOf({"C401", "20240301001"}), true));
  ASSERT_TRUE(driver.AllRulesRan());
  // Seven lines: one voucher page on one sheet.
  const std::vector<Seen> expected = {{omPreview, 0, 1, 1, 0}, {omPrint, 1, 1, 1, 1}, {omPrint, 2, 1, 1, 2}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
