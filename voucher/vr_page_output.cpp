// Page output of the format form: the pages generated under the report
// library's progress form, printed, and written as page pictures (BMP, JPG,
// GIF) or one-page PDF files.
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/os/path_map.h"
#include "platform/report/progress_form.h"
#include "platform/report/quickrep.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_conv_pic.h"
#include "voucher/vr_page_frame.h"
#include "voucher/vr_picture_converter.h"
#include "voucher/vr_preview.h"

namespace {

constexpr int kDefaultPictureDPI = 96;

bool IsScreenForm(const TCustomForm* form) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i) == form) return true;
  return false;
}

// While pages are generated every other visible, enabled window but the
// option form's is disabled; Restore enables those that still exist again and
// activates again the window that was active, when it still can be.
class TGenerationWindows {
 public:
  explicit TGenerationWindows(const TComponent* keep) : active_(Screen->ActiveForm()) {
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* f = Screen->Forms(i);
      if (f == keep || !f->Visible() || !f->Enabled()) continue;
      disabled_.push_back(f);
    }
    for (TCustomForm* f : disabled_) f->SetEnabled(false);
  }
  void Restore() {
    for (TCustomForm* f : std::exchange(disabled_, {}))
      if (IsScreenForm(f)) f->SetEnabled(true);
    TCustomForm* active = std::exchange(active_, nullptr);
    if (active && IsScreenForm(active) && active->Visible() && active->Enabled()) active->SetFocus();
  }

 private:
  TCustomForm* active_;
  std::vector<TCustomForm*> disabled_;
};

void WritePdfPage(const TBitmap& bitmap, const AnsiString& fileName) {
  TPrintPDF pdf;
  pdf.SetTitle("");
  pdf.SetCompress(true);
  pdf.SetPageWidth(bitmap.Width());
  pdf.SetPageHeight(bitmap.Height());
  pdf.SetFileName(os::MapPath(fileName));
  pdf.BeginDoc();
  pdf.Draw(0, 0, bitmap);
  pdf.EndDoc();
}

// The report title as the interface shows it.
void ConvertReportTitle(TfrmVRBaseFmt& form) {
  TQuickRep* report = form.QuickRep1;
  report->SetReportTitle(VarToStr(form.ToDisplayText(Variant(report->ReportTitle()))));
}

// I in decimal, left-padded with "0" to the width of Count.
AnsiString PaddedPageNumber(int i, int count) {
  AnsiString digits = rtl::IntToStr(i);
  const size_t width = rtl::IntToStr(count).size();
  return AnsiString(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

// ---------------------------------------------------------------- generation, preview, print

bool TfrmVRBaseFmt::GeneratePages() {
  TGenerationWindows windows(Owner());
  auto finish = [&] {
    if (ProgressForm) ProgressForm->Free();
    ProgressForm = nullptr;
    windows.Restore();
  };
  try {
    ProgressForm = Create<TQRProgressForm>(this);
    ProgressForm->Show();
    // QuickRep1Preview binds the page store to the progress form: the pages
    // are generated into the store, there is no stock preview window.
    QuickRep1->Preview();
    ProgressForm->Hide();
  } catch (...) {
    finish();
    throw;
  }
  finish();
  const TQRPrinter* store = QuickRep1->QRPrinter();
  return !store->Cancelled() && store->Status() == mpFinished;
}

bool TfrmVRBaseFmt::PreviewReport() {
  // The title is shown as generated pages print it (REPORTTITLE), so it is
  // converted before they are generated.
  ConvertReportTitle(*this);
  if (!GeneratePages()) return false;
  ShowVoucherPreview(*this);
  return true;
}

bool TfrmVRBaseFmt::PrintReport() {
  ConvertReportTitle(*this);
  return QuickRep1->Print();
}

// ---------------------------------------------------------------- page pictures

bool TfrmVRBaseFmt::RenderPageToFile(AnsiString& FileName, TVRPictureKind Kind, int Page) {
  if (PictureDPI < 1) PictureDPI = kDefaultPictureDPI;
  if (PictureDPI > kMaxPictureDPI) return false;
  const TQRPrinter* store = QuickRep1->QRPrinter();
  const TQRPage* page = QuickRep1->Page();
  TVRPageSource source;
  source.PaperWidth = store->PaperWidthValue();
  source.PaperLength = store->PaperLengthValue();
  source.LeftMargin = page->Value(TQRPage::vLeftMargin);
  source.TopMargin = page->Value(TQRPage::vTopMargin);
  source.HalfPage = QuickRep1->PageStyle() == qrHalfPage;
  source.KeepLeftMargin = KeepLeftMargin;
  source.KeepTopMargin = KeepTopMargin;
  TVRPageFrame frame;
  if (!VoucherPageFrame(source, Page, PictureDPI, frame)) return false;
  const TMetafile* sheet = store->GetPage(frame.Sheet);
  if (!sheet) return false;

  TBitmap bitmap;
  bitmap.SetPixelFormat(pf16bit);
  bitmap.SetSize(frame.Width, frame.Height);
  bitmap.Canvas().FillRect(Rect(0, 0, frame.Width, frame.Height));
  bitmap.Canvas().StretchDraw(frame.SheetRect, *sheet);
  try {
    switch (Kind) {
      case pkBMP:
        FileName += ".bmp";
        bitmap.SaveToFile(os::MapPath(FileName));
        return true;
      case pkPDF:
        FileName += ".pdf";
        WritePdfPage(bitmap, FileName);
        return true;
      default:
        return CallBmpToFile(BitmapHandle(bitmap), Kind, FileName) == 0;
    }
  } catch (const std::exception&) {
    return false;
  }
}

int TfrmVRBaseFmt::CallBmpToFile(TBitmapHandle Bitmap, int Kind, AnsiString& Path) {
  return CallPictureConverter(ClientRoot + "C_KVBIN\\" + kPictureConverterFile, Bitmap, Kind, Path);
}

bool TfrmVRBaseFmt::ExportPagesToFiles(const AnsiString& PathPrefix, TVRPictureKind Kind) {
  TVRConvPicRun run(*this, PageCount);
  bool written = false;
  for (int i = 1; i <= PageCount; ++i) {
    run.ShowStep(i);
    AnsiString fileName = PathPrefix + PaddedPageNumber(i, PageCount);
    written = RenderPageToFile(fileName, Kind, i);
    if (!written) break;
    // A Cancel before the last page leaves the export incomplete: a failure.
    if (run.CancelRequested() && i < PageCount) return false;
  }
  return written;
}

void TfrmVRBaseFmt::RequestCancel() { CancelRequested = true; }
