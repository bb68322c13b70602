// A scripted preview session on a generated voucher report: the window as it
// opens, paging with the page label and the page edit, the zoom box and the
// fit buttons, the hidden export button, closing.
#include "platform/forms/comctrls.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/stdctrls.h"
#include "platform/report/preview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "preview/preview_fixture.h"

namespace {

using PreviewSession = PreviewTest;

// What the window shows of its navigation.
struct Navigation {
  int page;
  std::string counter;  // status panel 0
  std::string edit;     // the page edit
  bool first, previous, next, last;  // the buttons enabled
  bool operator==(const Navigation&) const = default;
};

Navigation NavigationOf(TfrmVRPreview* p) {
  return {p->QRPreview->PageNumber(),        p->StatusBar->Panels()->Items(0)->Text(), p->edtPageNo->Text(),
          p->btnFirstPage->Enabled(),        p->btnPreviousPage->Enabled(),            p->btnNextPage->Enabled(),
          p->btnLastPage->Enabled()};
}

std::ostream& operator<<(std::ostream& os, const Navigation& n) {
  return os << "page " << n.page << " [" << n.counter << "] edit " << n.edit << " buttons " << n.first << n.previous
            << n.next << n.last;
}

TEST_F(PreviewSession, PagingFollowsThePageLabelAndTheButtons) {
  AddVoucher("20240401001", 16);  // six voucher pages on three sheets
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240401001");
  ASSERT_NE(form, nullptr);
  std::vector<Navigation> seen;
  auto look = [&](TCustomForm* f) { seen.push_back(NavigationOf(PreviewOf(f))); };
  driver.When("frmVRPreview")
      .Do("look", look)
      .Click("btnNextPage").Do("look", look)
      .Click("btnLastPage").Do("look", look)
      .Click("btnPreviousPage").Do("look", look)
      .Click("btnFirstPage").Do("look", look)
      // The page edit: Enter moves on, which goes to the page typed, clamped.
      .Type("edtPageNo", "3").Key("edtPageNo", VK_RETURN).Do("look", look)
      .Type("edtPageNo", "9").Key("edtPageNo", VK_RETURN).Do("look", look)
      .Type("edtPageNo", "0").Key("edtPageNo", VK_RETURN).Do("look", look)
      .Type("edtPageNo", "-2").Key("edtPageNo", VK_RETURN).Do("look", look)
      .Click("btnNextPage")
      .Type("edtPageNo", "abc").Key("edtPageNo", VK_RETURN).Do("look", look)
      .Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_TRUE(driver.AllRulesRan());
  const std::vector<Navigation> expected = {
      {1, "1 / 3", "1", false, false, true, true},  // as it opens
      {2, "2 / 3", "2", true, true, true, true},    // next
      {3, "3 / 3", "3", true, true, false, false},  // last
      {2, "2 / 3", "2", true, true, true, true},    // previous
      {1, "1 / 3", "1", false, false, true, true},  // first
      {3, "3 / 3", "3", true, true, false, false},  // 3
      {3, "3 / 3", "3", true, true, false, false},  // 9: the last page
      {1, "1 / 3", "1", false, false, true, true},  // 0: the first
      {1, "1 / 3", "1", false, false, true, true},  // -2
      {2, "2 / 3", "2", true, true, true, true},    // "abc" on page 2 stays there
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(PreviewSession, TheWindowOpensMaximisedOnTheFirstPageAtFullSize) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  TfrmVRPreview* shown = nullptr;
  driver.When("frmVRPreview").Do("look", [&](TCustomForm* f) {
    TfrmVRPreview* p = PreviewOf(f);
    shown = p;
    EXPECT_EQ(p->Owner(), form);
    EXPECT_TRUE(p->Modal());
    EXPECT_EQ(p->Caption(), GB("凭证预览"));
    EXPECT_EQ(p->WindowState(), wsMaximized);
    EXPECT_EQ(p->Report, form->QuickRep1);
    EXPECT_EQ(p->QRPreview->QRPrinter(), form->QuickRep1->QRPrinter());
    EXPECT_TRUE(form->QuickRep1->QRPrinter()->ShowingPreview());
    EXPECT_EQ(p->QRPreview->Zoom(), 100);
    EXPECT_EQ(p->cboZoom->Text(), "100");
    EXPECT_EQ(p->cboZoom->ItemIndex(), 2);
    EXPECT_EQ(NavigationOf(p), (Navigation{1, "1 / 2", "1", false, false, true, true}));
    EXPECT_EQ(p->StatusBar->Panels()->Items(1)->Text(), GB(" 纸张格式 : ") + "Letter ( 279.4 x 215.9 / MM ) ");
    EXPECT_TRUE(p->btnSaveBMP->Visible());
  });
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_NE(shown, nullptr);
  // The window is gone and the store no longer shows a preview; its pages stay.
  EXPECT_FALSE(form->QuickRep1->QRPrinter()->ShowingPreview());
  EXPECT_EQ(form->QuickRep1->QRPrinter()->PageCount(), 2);
  EXPECT_EQ(form->FindComponent("frmVRPreview"), nullptr);
}

// What the zoom box and the preview show.
struct Zoom {
  int zoom;
  std::string text;
  int index;  // the entry selected
  bool operator==(const Zoom&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Zoom& z) {
  return os << z.zoom << " [" << z.text << "] entry " << z.index;
}

TEST_F(PreviewSession, TheZoomBoxKeepsItsRangeAndTheFitButtonsFitTheWindow) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);

  std::vector<Zoom> seen;
  int fitPage = 0, fitWidth = 0;
  auto look = [&](TCustomForm* f) {
    TfrmVRPreview* p = PreviewOf(f);
    seen.push_back({p->QRPreview->Zoom(), p->cboZoom->Text(), p->cboZoom->ItemIndex()});
  };
  auto typed = [](const char* text) {
    return [text](TCustomForm* f) { PreviewOf(f)->cboZoom->SetText(text); };
  };
  // A person in the zoom box types a text and presses Enter.
  TFormScript& script = driver.When("frmVRPreview");
  for (const char* text : {"300", "5", "abc", "120"})
    script.Focus("cboZoom").Do(text, typed(text)).Key("cboZoom", VK_RETURN).Do("look", look);
  script
      .Choose("cboZoom", "50").Do("look", look)
      .Do("abc", typed("abc")).Do("click", [](TCustomForm* f) { PreviewOf(f)->cboZoomClick(nullptr); }).Do("look", look)
      .Click("btnZoomToWidth").Do("look", look)
      .Do("width", [&](TCustomForm* f) { fitWidth = PreviewOf(f)->QRPreview->ClientWidth() * 100 / 816; })
      .Click("btnZoomToPage").Do("look", look)
      .Do("page", [&](TCustomForm* f) {
        TQRPreview* q = PreviewOf(f)->QRPreview;
        fitPage = std::min(q->ClientWidth() * 100 / 816, q->ClientHeight() * 100 / 1056);
        EXPECT_TRUE(PreviewOf(f)->btnZoomToPage->Down());
        EXPECT_FALSE(PreviewOf(f)->btnZoomToWidth->Down());
      })
      .Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0], (Zoom{200, "200", 0}));  // 300 is above the list
  EXPECT_EQ(seen[1], (Zoom{20, "20", 5}));    // 5 below it
  EXPECT_EQ(seen[2], (Zoom{100, "100", 2}));  // no number
  EXPECT_EQ(seen[3], (Zoom{120, "120", -1}));  // within the list, no entry
  EXPECT_EQ(seen[4], (Zoom{50, "50", 4}));    // chosen from the list
  EXPECT_EQ(seen[5], (Zoom{100, "100", 2}));  // a click with no number
  // The window fills the screen, so the page fits at a zoom of its own.
  ASSERT_GT(fitWidth, 0);
  EXPECT_EQ(seen[6], (Zoom{fitWidth, std::to_string(fitWidth), -1}));
  EXPECT_EQ(seen[7].zoom, fitPage);
  EXPECT_LT(fitPage, fitWidth);
}

TEST_F(PreviewSession, CtrlF11InTheZoomBoxHidesAndShowsTheExportButton) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  std::vector<bool> visible;
  auto look = [&](TCustomForm* f) { visible.push_back(PreviewOf(f)->btnSaveBMP->Visible()); };
  driver.When("frmVRPreview")
      .Key("cboZoom", VK_F11, ssCtrl).Do("look", look)
      .Key("cboZoom", VK_F11).Do("look", look)  // without Ctrl nothing changes
      .Key("cboZoom", VK_F11, ssCtrl).Do("look", look)
      .Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_EQ(visible, (std::vector<bool>{false, false, true}));
}

TEST_F(PreviewSession, TheCloseBoxClosesLikeTheExitButton) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  driver.When("frmVRPreview").Close();
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_FALSE(form->QuickRep1->QRPrinter()->ShowingPreview());
  EXPECT_EQ(form->FindComponent("frmVRPreview"), nullptr);
  // The option form's preview run opens and closes the window the same way.
  driver.When("frmVRPreview").Click("btnExit");
  ASSERT_TRUE(opt->RunWithParams(Variant::ArrayOf({"C401", "20240301002"}), true));
  EXPECT_TRUE(driver.AllRulesRan());
}

TEST_F(PreviewSession, WithoutPagesThePageEditShowsZeroAndTheButtonsAreDisabled) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  auto* preview = Create<TfrmVRPreview>(form);  // no page store attached
  EXPECT_EQ(preview->edtPageNo->Text(), "0");
  preview->GoToPage(2);
  EXPECT_EQ(preview->edtPageNo->Text(), "0");
  preview->StatusBar->Panels()->Items(0)->SetText("x");
  preview->UpdateNavigation();
  EXPECT_EQ(NavigationOf(preview), (Navigation{0, "", "0", false, false, false, false}));
  preview->Free();
}

}  // namespace
