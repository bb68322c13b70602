// TfrmVRPreview: the voucher preview, a maximised window showing the pages
// a format form generated: zoom and page navigation, printing, the shown
// sheet exported as pictures or PDF files, and the e-mail and fax buttons
// that send the pages. The format form owns it; PreviewReport creates it,
// attaches the report's page store, sets up the send buttons and the
// fax-server menu and shows it modally (vr_preview_show.cpp).
#pragma once

#include "ui/kv_form.h"
#include "voucher/vr_base_fmt.h"

class TQuickRep;
class TQRPreview;
class TMemo;
class TLabel;
class TComboBox;
class TEdit;
class TPopupMenu;
class TMenuItem;
class TQRPrinter;
class TToolBar;
class TToolButton;
class TImageList;
class TStatusBar;
class TSaveDialog;

class TfrmVRPreview : public TKVForm {
  KV_CLASS(TfrmVRPreview, TKVForm)
 public:
  explicit TfrmVRPreview(TComponent* owner) : TKVForm(owner) {}

  // The format form's report, set by PreviewReport; the print button prints it.
  TQuickRep* Report = nullptr;

  // Components of the form resource.
  TQRPreview* QRPreview = nullptr;
  TMemo* moPaperSize = nullptr;  // the report library's paper sizes by ordinal
  TMemo* moUnits = nullptr;      // its units by ordinal
  TToolBar* ToolBar1 = nullptr;
  TImageList* Images = nullptr;
  TToolButton* btnZoomToPage = nullptr;
  TToolButton* btnZoomToWidth = nullptr;
  TLabel* lblScale = nullptr;
  TComboBox* cboZoom = nullptr;
  TToolButton* btnPrint = nullptr;
  TToolButton* btnFirstPage = nullptr;
  TToolButton* btnPreviousPage = nullptr;
  TLabel* lblPageNo = nullptr;
  TEdit* edtPageNo = nullptr;
  TToolButton* btnNextPage = nullptr;
  TToolButton* btnLastPage = nullptr;
  TToolButton* btnSaveBMP = nullptr;
  TToolButton* btnExit = nullptr;
  TToolButton* btnEmail = nullptr;
  TToolButton* btnFax = nullptr;
  TStatusBar* StatusBar = nullptr;
  TPopupMenu* pmuSaveBMP = nullptr;
  TMenuItem* pmBMP = nullptr;
  TMenuItem* pmGIF = nullptr;
  TMenuItem* pmJPG = nullptr;
  TMenuItem* pmPDF = nullptr;
  TPopupMenu* PopupMenuSendFax = nullptr;
  TSaveDialog* dlgSave = nullptr;

  // Selects the cboZoom entry of that number (none when no entry matches,
  // the box then shows the number); a zoom other than the preview's scrolls
  // it to its top-left corner and zooms.
  void ApplyZoom(int Zoom);
  // With pages in the attached store: shows Page clamped to 1..page count and
  // updates the navigation; otherwise the page edit shows "0".
  void GoToPage(int Page);
  // The preview scrolled to its top-left corner; the page counter in status
  // panel 0, the page edit, the zoom box and the four navigation buttons
  // follow the page shown (all disabled and the panel empty without pages).
  void UpdateNavigation();
  // Appends the report's paper, its length and width and their unit to status panel 1.
  void ShowPaperInfo();
  // The attached store is told that its preview closes and is detached.
  void DetachPrinter();
  // Writes the voucher pages of the sheet shown as files of Kind under the
  // client's c_data folder of the user and offers to open them. True when
  // every page of the sheet was written.
  bool ExportShownPages(TVRPictureKind Kind);
  // Sends the pages by fax through the server the clicked menu item names.
  void FaxServerItemClick(TObject* Sender);

  // The owning format form; nullptr when the owner is none.
  TfrmVRBaseFmt* FormatForm() const;

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void btnZoomToPageClick(TObject* Sender);
  void btnZoomToWidthClick(TObject* Sender);
  void btnFirstPageClick(TObject* Sender);
  void btnPreviousPageClick(TObject* Sender);
  void btnNextPageClick(TObject* Sender);
  void btnLastPageClick(TObject* Sender);
  void QRPreviewPageAvailable(TObject* Sender, int PageNum);
  void cboZoomClick(TObject* Sender);
  void cboZoomExit(TObject* Sender);
  void cboZoomKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void cboZoomKeyPress(TObject* Sender, char& Key);
  void edtPageNoExit(TObject* Sender);
  void edtPageNoKeyPress(TObject* Sender, char& Key);
  void btnPrintClick(TObject* Sender);
  void btnExitClick(TObject* Sender);
  void btnEmailClick(TObject* Sender);
  void btnFaxClick(TObject* Sender);
  void pmBMPClick(TObject* Sender);
  void pmGIFClick(TObject* Sender);
  void pmJPGClick(TObject* Sender);
  void pmPDFClick(TObject* Sender);

 private:
  TQRPrinter* Store() const;
  void ShowPage(int Page);
  // Enter moves on to the next control (which runs the exit handler).
  void EnterToNextControl(char& Key);
};

// PreviewReport's window on the pages Form generated: a TfrmVRPreview owned
// by Form on its report's page store at zoom 100 and page 1, its send buttons
// by Form's SendMode, the fax servers of the fax object in its fax menu, its
// texts converted; shown modally, then freed with the menu's items.
void ShowVoucherPreview(TfrmVRBaseFmt& Form);

// The send type SendPages takes for the e-mail and the fax buttons.
constexpr int kSendTypeEmail = 1;
constexpr int kSendTypeFax = 2;
