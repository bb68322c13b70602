// The report library's speed:
//   - GenerateVoucherPages: the standard voucher layout over 40 vouchers of 7
//     lines (120 voucher pages, 60 sheets), pages recorded as page pictures;
//   - ExportJpeg / ExportPdf: each voucher page as a picture file the way the
//     export does it: a 16-bit bitmap of the page at 96 dots per inch, the
//     page picture drawn into it, the file written (JPEG; a one-page PDF);
//   - RawRender, RawEncodeJpeg, RawEncodePdf: the same steps alone, so the
//     export's cost splits into replaying the pictures and encoding;
//   - PrintPdf: the whole run through the default file printer (one vector PDF).
// Rates are voucher pages (or sheets for PrintPdf) per second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/graphics/picture_writers.h"
#include "platform/os/temp_folders.h"
#include "platform/printing/file_printer.h"
#include "report/voucher_fixture.h"

namespace {

constexpr int kVouchers = 40;
constexpr int kLines = 7;

TTestVoucherForm* Form() {
  static TTestVoucherForm* form = [] {
    auto* f = Create<TTestVoucherForm>(nullptr);
    for (int v = 0; v < kVouchers; ++v) f->AddVoucher("A1", "V" + rtl::IntToStr(1000 + v), kLines);
    f->QuickRep1->Prepare();
    return f;
  }();
  return form;
}

const std::string& Scratch() {
  static os::TPrivateTempFolder folder;
  static std::string path = folder.Path();
  return path;
}

// Voucher page n of the generated run drawn into `bitmap` at 96 dots per
// inch: a half of its sheet (two voucher pages to a sheet).
void RenderVoucherPage(const TQRPrinter& store, int n, TBitmap& bitmap) {
  const TMetafile* sheet = store.GetPage((n + 1) / 2);
  int w = sheet->Width(), h = sheet->Height();
  bool upper = n % 2 == 1;
  bitmap.SetPixelFormat(pf16bit);
  bitmap.SetSize(w, h / 2);
  bitmap.Fill(clWhite);
  int offset = upper ? 0 : -(h / 2);
  bitmap.Canvas().StretchDraw(Rect(0, offset, w, offset + h), *sheet);
}

int VoucherPages() { return Form()->QuickRep1->VoucherPageNumber(); }

void GenerateVoucherPages(benchmark::State& state) {
  TTestVoucherForm* form = Form();
  for (auto _ : state) {
    form->QuickRep1->Prepare();
    benchmark::DoNotOptimize(form->QuickRep1->QRPrinter()->PageCount());
  }
  state.SetItemsProcessed(state.iterations() * VoucherPages());
  state.counters["sheets"] = form->QuickRep1->QRPrinter()->PageCount();
}
BENCHMARK(GenerateVoucherPages)->Unit(benchmark::kMillisecond);

void ExportJpeg(benchmark::State& state) {
  const TQRPrinter& store = *Form()->QuickRep1->QRPrinter();
  TBitmap bitmap;
  std::string file = Scratch() + "/page.jpg";
  int n = 0;
  for (auto _ : state) {
    n = n % VoucherPages() + 1;
    RenderVoucherPage(store, n, bitmap);
    SaveBitmapAsJpeg(bitmap, file);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ExportJpeg)->Unit(benchmark::kMillisecond);

void WritePdfPage(const TBitmap& bitmap, const std::string& file) {
  TPrintPDF pdf;
  pdf.SetTitle("");
  pdf.SetCompress(true);
  pdf.SetPageWidth(bitmap.Width());
  pdf.SetPageHeight(bitmap.Height());
  pdf.SetFileName(file);
  pdf.BeginDoc();
  pdf.Draw(0, 0, bitmap);
  pdf.EndDoc();
}

void ExportPdf(benchmark::State& state) {
  const TQRPrinter& store = *Form()->QuickRep1->QRPrinter();
  TBitmap bitmap;
  std::string file = Scratch() + "/page.pdf";
  int n = 0;
  for (auto _ : state) {
    n = n % VoucherPages() + 1;
    RenderVoucherPage(store, n, bitmap);
    WritePdfPage(bitmap, file);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ExportPdf)->Unit(benchmark::kMillisecond);

void RawRender(benchmark::State& state) {
  const TQRPrinter& store = *Form()->QuickRep1->QRPrinter();
  TBitmap bitmap;
  int n = 0;
  for (auto _ : state) {
    n = n % VoucherPages() + 1;
    RenderVoucherPage(store, n, bitmap);
    benchmark::DoNotOptimize(bitmap.Pixel(0, 0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RawRender)->Unit(benchmark::kMillisecond);

void RawEncodeJpeg(benchmark::State& state) {
  TBitmap bitmap;
  RenderVoucherPage(*Form()->QuickRep1->QRPrinter(), 1, bitmap);
  std::string file = Scratch() + "/raw.jpg";
  for (auto _ : state) SaveBitmapAsJpeg(bitmap, file);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RawEncodeJpeg)->Unit(benchmark::kMillisecond);

void RawEncodePdf(benchmark::State& state) {
  TBitmap bitmap;
  RenderVoucherPage(*Form()->QuickRep1->QRPrinter(), 1, bitmap);
  std::string file = Scratch() + "/raw.pdf";
  for (auto _ : state) WritePdfPage(bitmap, file);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RawEncodePdf)->Unit(benchmark::kMillisecond);

void PrintPdf(benchmark::State& state) {
  TTestVoucherForm* form = Form();
  SetSpoolFolder(Scratch());
  for (auto _ : state) {
    state.PauseTiming();
    form->QuickRep1->Prepare();  // the store the printer prints; not timed
    state.ResumeTiming();
    form->QuickRep1->QRPrinter()->SetReport(nullptr);  // print the stored pages, not a new run
    form->QuickRep1->QRPrinter()->Print();
    form->QuickRep1->QRPrinter()->SetReport(form->QuickRep1);
    state.PauseTiming();
    auto& printer = dynamic_cast<TFilePrinter&>(Printer().Device(0));
    for (const auto& f : printer.LastFiles()) std::remove(f.c_str());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * form->QuickRep1->QRPrinter()->PageCount());
  SetSpoolFolder({});
}
BENCHMARK(PrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
