// The preview window: its class table, creation and closing, zoom, paging
// and the paper shown in the status bar.
#include "voucher/vr_preview.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/file_dialogs.h"
#include "platform/forms/menus.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/stdctrls.h"
#include "platform/report/preview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/numbers.h"

// The quoted names are those the form resource uses for its components and handlers, so a renamed
// member keeps its string here unless the resource changes with it.
KV_REGISTER_CLASS(TfrmVRPreview) {
  c.Field("QRPreview", &TfrmVRPreview::QRPreview);
  c.Field("moPaperSize", &TfrmVRPreview::moPaperSize);
  c.Field("moUnits", &TfrmVRPreview::moUnits);
  c.Field("ToolBar1", &TfrmVRPreview::ToolBar1);
  c.Field("Images", &TfrmVRPreview::Images);
  c.Field("btnZoomToPage", &TfrmVRPreview::btnZoomToPage);
  c.Field("btnZoomToWidth", &TfrmVRPreview::btnZoomToWidth);
  c.Field("lblScale", &TfrmVRPreview::lblScale);
  c.Field("cboZoom", &TfrmVRPreview::cboZoom);
  c.Field("btnPrint", &TfrmVRPreview::btnPrint);
  c.Field("btnFirstPage", &TfrmVRPreview::btnFirstPage);
  c.Field("btnPreviousPage", &TfrmVRPreview::btnPreviousPage);
  c.Field("lblPageNo", &TfrmVRPreview::lblPageNo);
  c.Field("edtPageNo", &TfrmVRPreview::edtPageNo);
  c.Field("btnNextPage", &TfrmVRPreview::btnNextPage);
  c.Field("btnLastPage", &TfrmVRPreview::btnLastPage);
  c.Field("btnSaveBMP", &TfrmVRPreview::btnSaveBMP);
  c.Field("btnExit", &TfrmVRPreview::btnExit);
  c.Field("btnEmail", &TfrmVRPreview::btnEmail);
  c.Field("btnFax", &TfrmVRPreview::btnFax);
  c.Field("StatusBar", &TfrmVRPreview::StatusBar);
  c.Field("pmuSaveBMP", &TfrmVRPreview::pmuSaveBMP);
  c.Field("pmBMP", &TfrmVRPreview::pmBMP);
  c.Field("pmGIF", &TfrmVRPreview::pmGIF);
  c.Field("pmJPG", &TfrmVRPreview::pmJPG);
  c.Field("pmPDF", &TfrmVRPreview::pmPDF);
  c.Field("PopupMenuSendFax", &TfrmVRPreview::PopupMenuSendFax);
  c.Field("dlgSave", &TfrmVRPreview::dlgSave);
  c.Method<&TfrmVRPreview::FormCreate>("FormCreate");
  c.Method<&TfrmVRPreview::FormClose>("FormClose");
  c.Method<&TfrmVRPreview::FormDestroy>("FormDestroy");
  c.Method<&TfrmVRPreview::btnZoomToPageClick>("btnZoomToPageClick");
  c.Method<&TfrmVRPreview::btnZoomToWidthClick>("btnZoomToWidthClick");
  c.Method<&TfrmVRPreview::btnFirstPageClick>("btnFirstPageClick");
  c.Method<&TfrmVRPreview::btnPreviousPageClick>("btnPreviousPageClick");
  c.Method<&TfrmVRPreview::btnNextPageClick>("btnNextPageClick");
  c.Method<&TfrmVRPreview::btnLastPageClick>("btnLastPageClick");
  c.Method<&TfrmVRPreview::QRPreviewPageAvailable>("QRPreviewPageAvailable");
  c.Method<&TfrmVRPreview::cboZoomClick>("cboZoomClick");
  c.Method<&TfrmVRPreview::cboZoomExit>("cboZoomExit");
  c.Method<&TfrmVRPreview::cboZoomKeyDown>("cboZoomKeyDown");
  c.Method<&TfrmVRPreview::cboZoomKeyPress>("cboZoomKeyPress");
  c.Method<&TfrmVRPreview::edtPageNoExit>("edtPageNoExit");
  c.Method<&TfrmVRPreview::edtPageNoKeyPress>("edtPageNoKeyPress");
  c.Method<&TfrmVRPreview::btnPrintClick>("btnPrintClick");
  c.Method<&TfrmVRPreview::btnExitClick>("btnExitClick");
  c.Method<&TfrmVRPreview::btnEmailClick>("btnEmailClick");
  c.Method<&TfrmVRPreview::btnFaxClick>("btnFaxClick");
  c.Method<&TfrmVRPreview::FaxServerItemClick>("FaxServerItemClick");
  c.Method<&TfrmVRPreview::pmBMPClick>("pmBMPClick");
  c.Method<&TfrmVRPreview::pmGIFClick>("pmGIFClick");
  c.Method<&TfrmVRPreview::pmJPGClick>("pmJPGClick");
  c.Method<&TfrmVRPreview::pmPDFClick>("pmPDFClick");
}

namespace {

// Used at creation and whenever the text of the zoom box is not a number.
constexpr int kDefaultZoom = 100;

// Line `index` of a memo; empty outside its lines.
AnsiString LineAt(TMemo* memo, int index) {
  TStringList* lines = memo->Lines();
  return index >= 0 && index < lines->Count() ? (*lines)[index] : AnsiString();
}

// A bar with too few panels gives nullptr, which callers test for; a negative index is not
// checked.
TStatusPanel* Panel(TStatusBar* bar, int index) {
  TStatusPanels* panels = bar->Panels();
  return index < panels->Count() ? panels->Items(index) : nullptr;
}

// The combo box shows the zoom: its entry when one has that number, else the number alone.
void ShowZoom(TComboBox* combo, int zoom) {
  const AnsiString text = rtl::IntToStr(zoom);
  // A zoom the preview worked out itself, say 137, usually has no entry and then appears as plain
  // text.
  const int index = combo->Items()->IndexOf(text);
  if (index >= 0) combo->SetItemIndex(index);
  else combo->SetText(text);
}

}  // namespace

TfrmVRBaseFmt* TfrmVRPreview::FormatForm() const { return dynamic_cast<TfrmVRBaseFmt*>(Owner()); }

// The report's store comes first, so closing reaches it even after the preview control was
// detached. Without a format form or report the control's own store is used, which may be null.
TQRPrinter* TfrmVRPreview::Store() const {
  if (TfrmVRBaseFmt* form = FormatForm(); form && form->QuickRep1) return form->QuickRep1->QRPrinter();
  return QRPreview->QRPrinter();
}

// ---------------------------------------------------------------- creation and closing

void TfrmVRPreview::FormCreate(TObject* Sender) {
  TKVForm::FormCreate(Sender);
  ApplyZoom(kDefaultZoom);
  // Page 0 is clamped to page 1 when there are pages; without pages the page edit shows "0".
  GoToPage(0);
  SetWindowState(wsMaximized);
  ShowPaperInfo();
  btnSaveBMP->SetVisible(true);
}

void TfrmVRPreview::FormClose(TObject*, TCloseAction&) {
  // The modal display ends; PreviewReport frees the window.
  if (TQRPrinter* store = Store()) store->PreviewClosed();
}

// A window that was closed before has already sent PreviewClosed from FormClose, so the store can
// receive that call twice.
void TfrmVRPreview::FormDestroy(TObject*) { DetachPrinter(); }

void TfrmVRPreview::DetachPrinter() {
  TQRPrinter* store = QRPreview->QRPrinter();
  if (!store) return;
  // The store is told while it is still attached. Clearing the pointer afterwards makes a repeated
  // call end at the null test above.
  store->PreviewClosed();
  QRPreview->SetQRPrinter(nullptr);
}

void TfrmVRPreview::btnExitClick(TObject*) { Close(); }

void TfrmVRPreview::ShowPaperInfo() {
  TfrmVRBaseFmt* form = FormatForm();
  TStatusPanel* panel = Panel(StatusBar, 1);
  if (!form || !form->QuickRep1 || !panel) return;
  const TQRPage* page = form->QuickRep1->Page();
  // The text is added to what the panel already holds, so a second call would show the paper
  // twice. Length stands before width: 297 and 210 read "297 x 210". An ordinal without a line in
  // its memo leaves that part empty.
  panel->SetText(panel->Text() + LineAt(moPaperSize, page->PaperSize()) + " ( " + rtl::FloatToStr(page->Length()) +
                 " x " + rtl::FloatToStr(page->Width()) + " / " + LineAt(moUnits, form->QuickRep1->Units()) + " ) ");
}

// ---------------------------------------------------------------- zoom

void TfrmVRPreview::ApplyZoom(int Zoom) {
  // The box is rewritten even when the zoom stays the same, so unreadable or out-of-range text is
  // replaced by the number in force. The early return below then keeps the scroll position.
  ShowZoom(cboZoom, Zoom);
  if (Zoom == QRPreview->Zoom()) return;
  QRPreview->ScrollTo(0, 0);
  QRPreview->SetZoom(Zoom);
}

void TfrmVRPreview::btnZoomToPageClick(TObject*) {
  // The window takes its final size first.
  Application->ProcessMessages();
  QRPreview->ZoomToFit();
  // The preview computes the fitting zoom, so it is read back for the box; ApplyZoom is not needed
  // because the zoom is already set.
  ShowZoom(cboZoom, QRPreview->Zoom());
}

void TfrmVRPreview::btnZoomToWidthClick(TObject*) {
  // Pending messages, such as a resize, are handled first so that the width measured is the
  // current one.
  Application->ProcessMessages();
  QRPreview->ZoomToWidth();
  ShowZoom(cboZoom, QRPreview->Zoom());
}

// A picked entry already lies within the list, so limiting the value is left to cboZoomExit, which
// also sees typed numbers.
void TfrmVRPreview::cboZoomClick(TObject*) { ApplyZoom(rtl::StrToIntDef(cboZoom->Text(), kDefaultZoom)); }

void TfrmVRPreview::cboZoomExit(TObject*) {
  int zoom = rtl::StrToIntDef(cboZoom->Text(), kDefaultZoom);
  // The list runs from the largest zoom down to the smallest.
  TStringList* items = cboZoom->Items();
  if (items->Count() > 0) {
    // With a list from 400 down to 25, a typed 1000 becomes 400 and 5 becomes 25. An end entry
    // that is not a number takes the typed zoom as its limit.
    const int smallest = rtl::StrToIntDef((*items)[items->Count() - 1], zoom);
    const int largest = rtl::StrToIntDef((*items)[0], zoom);
    // std::clamp requires the lower limit not to exceed the upper one, so a list in another order
    // leaves the zoom unlimited.
    if (smallest <= largest) zoom = std::clamp(zoom, smallest, largest);
  }
  ApplyZoom(zoom);
}

void TfrmVRPreview::cboZoomKeyDown(TObject*, Word& Key, TShiftState Shift) {
  // Ctrl+F11 hides or shows the export button, which FormCreate makes visible.
  if (Key == VK_F11 && (Shift & ssCtrl)) btnSaveBMP->SetVisible(!btnSaveBMP->Visible());
}

void TfrmVRPreview::EnterToNextControl(char& Key) {
  if (Key != '\r') return;
  // Clearing the key keeps the control from processing Enter itself. The typed value is applied by
  // the exit handler when the focus moves, not here.
  Key = 0;
  SelectNext(ActiveControl(), true, true);
}

void TfrmVRPreview::cboZoomKeyPress(TObject*, char& Key) { EnterToNextControl(Key); }

// ---------------------------------------------------------------- pages

void TfrmVRPreview::GoToPage(int Page) {
  const int count = QRPreview->PageCount();
  // Without pages the range 1..count would be empty and must not reach std::clamp. With five
  // pages, 9 shows page 5 and -2 shows page 1.
  if (count < 1) {
    edtPageNo->SetText("0");
    return;
  }
  ShowPage(std::clamp(Page, 1, count));
}

// Page is not checked here: callers pass a number within the page count. The page is set first
// because UpdateNavigation reads it back from the preview.
void TfrmVRPreview::ShowPage(int Page) {
  QRPreview->SetPageNumber(Page);
  UpdateNavigation();
}

void TfrmVRPreview::UpdateNavigation() {
  QRPreview->ScrollTo(0, 0);
  TStatusPanel* counter = Panel(StatusBar, 0);
  const int count = QRPreview->PageCount();
  if (count < 1) {
    // The page edit and the zoom box keep their text in this case; GoToPage is what writes the
    // "0".
    for (TToolButton* b : {btnFirstPage, btnPreviousPage, btnNextPage, btnLastPage}) b->SetEnabled(false);
    if (counter) counter->SetText("");
    return;
  }
  const int page = QRPreview->PageNumber();
  if (counter) counter->SetText(rtl::IntToStr(page) + " / " + rtl::IntToStr(count));
  edtPageNo->SetText(rtl::IntToStr(page));
  ShowZoom(cboZoom, QRPreview->Zoom());
  // On page 1 of 3 only the next and last buttons are enabled, on page 3 only the first and
  // previous ones.
  btnFirstPage->SetEnabled(page > 1);
  btnPreviousPage->SetEnabled(page > 1);
  btnNextPage->SetEnabled(page < count);
  btnLastPage->SetEnabled(page < count);
}

void TfrmVRPreview::btnFirstPageClick(TObject*) { ShowPage(1); }
// No clamping is needed at either end, since UpdateNavigation disables the button that would step
// outside the pages.
void TfrmVRPreview::btnPreviousPageClick(TObject*) { ShowPage(QRPreview->PageNumber() - 1); }
void TfrmVRPreview::btnNextPageClick(TObject*) { ShowPage(QRPreview->PageNumber() + 1); }
void TfrmVRPreview::btnLastPageClick(TObject*) { ShowPage(QRPreview->PageCount()); }

// The page count can grow as pages arrive, so the counter and the next and last buttons are
// brought up to date; the page shown stays, but scrolls to its top-left corner.
void TfrmVRPreview::QRPreviewPageAvailable(TObject*, int) { UpdateNavigation(); }

// Text that is not a number falls back to the page shown, and GoToPage then writes that number
// back into the edit.
void TfrmVRPreview::edtPageNoExit(TObject*) { GoToPage(rtl::StrToIntDef(edtPageNo->Text(), QRPreview->PageNumber())); }

void TfrmVRPreview::edtPageNoKeyPress(TObject*, char& Key) { EnterToNextControl(Key); }
