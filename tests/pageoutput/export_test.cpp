// Page export: the host's export command writes every voucher page of a
// voucher as a picture or one-page PDF named after the path and the page
// number, under the picture progress dialog, whose Cancel stops it; a missing
// converter library stops it at the first picture.
#include <filesystem>

#include "graphics/graphics_test_util.h"
#include "pageoutput/page_output_fixture.h"
#include "platform/forms/application.h"
#include "platform/forms/progress_bar.h"
#include "platform/rtl/codepage.h"
#include "voucher/vr_conv_pic.h"

using namespace gtest_graphics;

namespace {

using PageExport = PageOutputTest;

Variant Key(const char* number) { return Variant::ArrayOf({"C401", number}); }

TEST_F(PageExport, EveryVoucherPageBecomesAFileOfTheKind) {
  struct Case {
    TVRPictureKind kind;
    const char* ext;
  };
  for (const Case& c : {Case{pkBMP, ".bmp"}, Case{pkJPG, ".jpg"}, Case{pkGIF, ".gif"}, Case{pkPDF, ".pdf"}}) {
    if (c.kind == pkPDF && !HaveProgram("pdfinfo")) continue;
    SCOPED_TRACE(c.ext);
    std::string prefix = out / (std::string("v") + (c.ext + 1));
    ASSERT_TRUE(opt->ExportWithParams(Key("20240301001"), c.kind, 96, prefix, ""));
    // Three voucher pages, the margins cut: the upper halves 528 - 38 high,
    // the lower half 528.
    EXPECT_EQ(PictureSize(prefix + "1" + c.ext), std::make_pair(816, 490));
    EXPECT_EQ(PictureSize(prefix + "2" + c.ext), std::make_pair(816, 528));
    EXPECT_EQ(PictureSize(prefix + "3" + c.ext), std::make_pair(816, 490));
    EXPECT_FALSE(std::filesystem::exists(prefix + "4" + c.ext));
  }
  EXPECT_EQ(OutputFiles().size(), HaveProgram("pdfinfo") ? 12u : 9u);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(PageExport, PageNumbersArePaddedToTheDigitsOfThePageCount) {
  AddVoucher("20240399012", 34);  // 12 voucher pages of three lines
  AddVoucher("20240399009", 27);  // 9
  ASSERT_TRUE(opt->ExportWithParams(Key("20240399012"), pkBMP, 10, out / "a", ""));
  ASSERT_TRUE(opt->ExportWithParams(Key("20240399009"), pkBMP, 10, out / "b", ""));
  std::vector<std::string> expected;
  for (int i = 1; i <= 12; ++i) expected.push_back("a" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".bmp");
  for (int i = 1; i <= 9; ++i) expected.push_back("b" + std::to_string(i) + ".bmp");
  EXPECT_EQ(OutputFiles(), expected);
}

TEST_F(PageExport, TheProgressDialogCountsThePagesOverADisabledFormatForm) {
  TfrmFxmPageFmt* form = Generated("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  std::vector<std::string> seen;
  bool dialogOfTheForm = false, formDisabled = false, onTop = false;
  AnsiString caption, label, cancel;
  auto look = [&](TCustomForm* f) {
    auto* d = dynamic_cast<TfrmVRConvPic*>(f);
    if (!d) return;
    dialogOfTheForm = d->Owner() == form && form->ConvPicDialog == d;
    formDisabled = !form->Enabled();
    onTop = d->FormStyle() == fsStayOnTop;
    caption = d->Caption();
    label = d->Label1->Caption();
    cancel = d->btnCancel->Caption();
    seen.push_back(d->lblState->Caption() + " " + std::to_string(d->ProgressBar->Min()) + ".." +
                   std::to_string(d->ProgressBar->Max()) + "@" + std::to_string(d->ProgressBar->Position()));
  };
  driver.When("frmVRConvPic").Do("look", look).Do("look", look).Do("look", look);
  ASSERT_TRUE(form->ExportPagesToFiles(out / "p", pkBMP));
  EXPECT_EQ(seen, (std::vector<std::string>{"1/3 1..3@1", "2/3 1..3@2", "3/3 1..3@3"}));
  EXPECT_TRUE(dialogOfTheForm);
  EXPECT_TRUE(formDisabled);
  EXPECT_TRUE(onTop);
  EXPECT_EQ(caption, GB("转图档中"));
  EXPECT_EQ(label, GB("当前页数:"));
  EXPECT_EQ(cancel, GB("取消"));
  // Afterwards the dialog is gone and the form as enabled as before.
  EXPECT_EQ(form->ConvPicDialog, nullptr);
  EXPECT_TRUE(form->Enabled());
  EXPECT_EQ(form->FindComponent("frmVRConvPic"), nullptr);
  form->SetEnabled(false);
  ASSERT_TRUE(form->ExportPagesToFiles(out / "q", pkBMP));
  EXPECT_FALSE(form->Enabled());
}

TEST_F(PageExport, CancelStopsTheExportAndReportsFailure) {
  TfrmFxmPageFmt* form = Generated("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  // Cancel pressed while page 2 is written: pages 1 and 2 stay, page 3 is not
  // written, and the export is no success.
  driver.When("frmVRConvPic").Do("wait", [](TCustomForm*) {}).Click("btnCancel");
  EXPECT_FALSE(form->ExportPagesToFiles(out / "c", pkJPG));
  EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"c1.jpg", "c2.jpg"}));
  EXPECT_TRUE(form->CancelRequested);
  // The next export starts afresh; a Cancel after the last page comes too late
  // to stop anything: every page is written.
  driver.When("frmVRConvPic").Do("wait", [](TCustomForm*) {}).Do("wait", [](TCustomForm*) {}).Click("btnCancel");
  EXPECT_TRUE(form->ExportPagesToFiles(out / "d", pkJPG));
  EXPECT_EQ(OutputFiles().size(), 5u);
}

TEST_F(PageExport, AMissingConverterStopsAtTheFirstPicture) {
  std::string library = HostFolder() + "C_KVBIN/KVBmpToFile.so";
  ASSERT_TRUE(std::filesystem::remove(library));
  TfrmFxmPageFmt* form = Generated("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->ExportPagesToFiles(out / "m", pkGIF));
  std::vector<AnsiString> dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], "Can't found DLL file " + form->ClientRoot + "C_KVBIN\\KVBmpToFile.so");
  EXPECT_EQ(driver.Record().back().dlgType, "mtError");
  EXPECT_TRUE(OutputFiles().empty());
  // BMP and PDF need no converter.
  EXPECT_TRUE(form->ExportPagesToFiles(out / "m", pkBMP));
  EXPECT_EQ(OutputFiles().size(), 3u);
}

TEST_F(PageExport, NoPagesOrARefusedResolutionExportNothing) {
  TfrmFxmPageFmt* form = FormatFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->ExportPagesToFiles(out / "n", pkBMP));  // nothing generated, PageCount 0
  // The host's command with a resolution above 1200 or pages that are not there.
  EXPECT_FALSE(opt->ExportWithParams(Key("20240301001"), pkBMP, 1201, out / "r", ""));
  TfrmFxmPageFmt* big = Generated("C401", "20240301001");
  big->PictureDPI = 5000;
  EXPECT_FALSE(big->ExportPagesToFiles(out / "r", pkBMP));
  big->PictureDPI = 96;
  big->PageCount = 5;  // more pages counted than the two sheets hold
  EXPECT_FALSE(big->ExportPagesToFiles(out / "s", pkBMP));
  EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"s1.bmp", "s2.bmp", "s3.bmp", "s4.bmp"}));
}

}  // namespace
