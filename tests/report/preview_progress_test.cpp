// The preview control's and the progress form's models.
#include <gtest/gtest.h>

#include "platform/graphics/text_metrics.h"
#include "platform/report/preview.h"
#include "platform/report/progress_form.h"
#include "report/voucher_fixture.h"

namespace {

// Follows one preview from an empty store through generation to closing, so each step relies on
// the state the previous one left.
TEST(Preview, PagesAreClampedAndZoomFitsTheClientArea) {
  TScopedTextMetrics metrics(6, 12);
  TTestVoucherForm* form = Create<TTestVoucherForm>(nullptr);
  form->AddVoucher("A1", "0001", 7);
  TQRPreview* preview = Create<TQRPreview>(form);
  std::vector<int> available;
  struct Listen {
    std::vector<int>* seen;
    void Page(TObject*, int n) { seen->push_back(n); }
  } listen{&available};
  // Must be connected before Prepare, since the pages are announced while they are generated. The
  // handler keeps a pointer to the local listener.
  preview->OnPageAvailable = decltype(preview->OnPageAvailable)::Of<&Listen::Page>(&listen);
  preview->SetQRPrinter(form->QuickRep1->QRPrinter());
  EXPECT_EQ(preview->PageNumber(), 0);  // nothing generated yet
  EXPECT_TRUE(form->QuickRep1->QRPrinter()->ShowingPreview());
  form->QuickRep1->Prepare();
  EXPECT_EQ(available, (std::vector<int>{1, 2}));
  // The arrival of pages moves the preview from 0 to page 1 without a call from here.
  EXPECT_EQ(preview->PageNumber(), 1);
  preview->SetPageNumber(0);
  EXPECT_EQ(preview->PageNumber(), 1);
  preview->SetPageNumber(99);
  EXPECT_EQ(preview->PageNumber(), 2);
  preview->SetBounds(0, 0, 408, 2000);
  preview->ZoomToFit();
  // The tighter side decides: the width allows 50 percent, while 2000 / 1056 would allow 189.
  EXPECT_EQ(preview->Zoom(), 50);  // 408 / 816
  preview->SetBounds(0, 0, 2000, 528);
  preview->ZoomToFit();
  EXPECT_EQ(preview->Zoom(), 50);  // 528 / 1056
  preview->ZoomToWidth();
  // Only the width counts here, so the page may be taller than the client area: 2000 / 816 is
  // 2.45.
  EXPECT_EQ(preview->Zoom(), 245);
  preview->SetZoom(0);
  EXPECT_EQ(preview->Zoom(), 1);
  preview->ScrollTo(40, -3);
  EXPECT_EQ(preview->HorzPosition(), 40);
  EXPECT_EQ(preview->VertPosition(), 0);
  form->QuickRep1->QRPrinter()->PreviewClosed();
  EXPECT_FALSE(form->QuickRep1->QRPrinter()->ShowingPreview());
  form->Free();  // the store goes with the report; the preview lets go of it
}

// The reverse order of destruction: the store dies first and the preview must drop its pointer.
TEST(Preview, AStoreThatGoesAwayLeavesThePreviewEmpty) {
  TQRPrinter* store = Create<TQRPrinter>();
  TQRPreview* preview = Create<TQRPreview>(nullptr);
  preview->SetQRPrinter(store);
  store->Free();
  EXPECT_EQ(preview->QRPrinter(), nullptr);
  EXPECT_EQ(preview->PageCount(), 0);
  preview->Free();
}

// Either side can make the link, and the other side must then agree.
TEST(ProgressForm, BindsBothWaysAndLetsGoWhenFreed) {
  TQRPrinter store;
  TQRProgressForm* a = Create<TQRProgressForm>(nullptr);
  TQRProgressForm* b = Create<TQRProgressForm>(nullptr);
  a->SetQRPrinter(&store);
  EXPECT_EQ(store.ProgressForm(), a);
  // Binding b also unbinds a, which would otherwise still point to a store that no longer knows
  // it.
  store.SetProgressForm(b);  // the store has one progress form at a time
  EXPECT_EQ(a->QRPrinter(), nullptr);
  EXPECT_EQ(b->QRPrinter(), &store);
  store.SetProgress(40);
  EXPECT_EQ(b->Progress(), 40);
  b->CancelClick();
  EXPECT_TRUE(store.Cancelled());
  b->Free();
  EXPECT_EQ(store.ProgressForm(), nullptr);
  a->CancelClick();  // unbound: nothing to cancel
  a->Free();
}

}  // namespace
