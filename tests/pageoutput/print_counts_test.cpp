// Print counts on the application server: a print counts each voucher once,
// however many voucher pages it takes; a preview counts nothing; printing
// after a preview generates the pages anew without doubling them.
#include <filesystem>

#include "graphics/graphics_test_util.h"
#include "pageoutput/page_output_fixture.h"
#include "platform/printing/file_printer.h"
#include "platform/report/quickrep.h"

using namespace gtest_graphics;

namespace {

using PrintCounts = PageOutputTest;

Variant Key(const char* number) { return Variant::ArrayOf({"C401", number}); }

std::vector<std::string> SpooledFiles(const std::string& folder) {
  std::vector<std::string> files;
  if (std::filesystem::is_directory(folder))
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path().string());
  return files;
}

TEST_F(PrintCounts, PrintingCountsAVoucherOfThreePagesOnce) {
  ASSERT_EQ(PrintCount("C401", "20240301001"), 0);
  ASSERT_TRUE(opt->RunWithParams(Key("20240301001"), false));
  EXPECT_EQ(PrintCount("C401", "20240301001"), 1);
  EXPECT_EQ(PrintCount("C401", "20240301002"), 2);  // another voucher stays as it was
  EXPECT_EQ(SendCount("C401", "20240301001"), 0);
  // The job went to the default file printer: both sheets in one PDF.
  std::vector<std::string> spooled = SpooledFiles(out / "spool");
  ASSERT_EQ(spooled.size(), 1u);
  if (HaveProgram("pdfinfo")) {
    int status = -1;
    std::string info = RunProgram({"pdfinfo", spooled[0]}, status);
    EXPECT_EQ(PdfInfoField(info, "Pages"), "2") << info;
  }
  // A run over every voucher of the type counts each of them once more.
  ASSERT_TRUE(opt->RunReport(false));
  EXPECT_EQ(PrintCount("C401", "20240301001"), 2);
  EXPECT_EQ(PrintCount("C401", "20240301002"), 3);
  EXPECT_EQ(PrintCount("C401", "20240305001"), 1);
  EXPECT_EQ(PrintCount("C401", "20240320001"), 1);
  EXPECT_EQ(PrintCount("C402", "20240310002"), 1);  // not of the type
}

TEST_F(PrintCounts, APreviewCountsNothing) {
  ASSERT_TRUE(opt->RunWithParams(Key("20240301001"), true));
  ASSERT_TRUE(opt->RunReport(true));
  EXPECT_EQ(PrintCount("C401", "20240301001"), 0);
  EXPECT_EQ(PrintCount("C401", "20240301002"), 2);
  EXPECT_TRUE(SpooledFiles(out / "spool").empty());
}

TEST_F(PrintCounts, TheCountIsTakenInEveryModeButPreview) {
  TfrmFxmPageFmt* form = FormatFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  Variant params = Variant::ArrayOf({"$$FXMTC", "TC016", "TC001='C401' and TC002='20240301001'"});
  struct Case {
    TVROutputMode mode;
    int answer, count;
  };
  for (const Case& c : {Case{omPreview, 0, 0}, Case{omPrint, 1, 1}, Case{omSend, 1, 2}, Case{omPreview, 0, 2}}) {
    form->OutputMode = c.mode;
    EXPECT_EQ(form->IncPrintCount(params), c.answer) << c.mode;
    EXPECT_EQ(PrintCount("C401", "20240301001"), c.count) << c.mode;
  }
  // The send count is another column of the same call.
  form->OutputMode = omSend;
  form->IncPrintCount(Variant::ArrayOf({"$$FXMTC", "TC033", "TC001='C401' and TC002='20240301001'"}));
  EXPECT_EQ(SendCount("C401", "20240301001"), 1);
}

TEST_F(PrintCounts, PrintingAfterAPreviewGeneratesAnewWithoutDoubling) {
  TfrmFxmPageFmt* form = FormatFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  form->OutputMode = omPreview;
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_EQ(form->PageCount, 3);
  EXPECT_EQ(form->PrintCountCalls, 1);  // the layout asked once; nothing was counted
  EXPECT_EQ(PrintCount("C401", "20240301001"), 0);
  // The preview's print: the pages are generated again on the printer.
  form->OutputMode = omPrint;
  ASSERT_TRUE(form->PrintReport());
  EXPECT_EQ(form->PageCount, 3);
  EXPECT_EQ(form->QuickRep1->QRPrinter()->PageCount(), 2);
  EXPECT_EQ(form->PrintCountCalls, 1);
  EXPECT_EQ(PrintCount("C401", "20240301001"), 1);
  // The pages in the store are those of the print, ready for export.
  AnsiString name = out / "after";
  EXPECT_TRUE(form->RenderPageToFile(name, pkBMP, 3));
  name = out / "beyond";
  EXPECT_FALSE(form->RenderPageToFile(name, pkBMP, 5));
}

}  // namespace
