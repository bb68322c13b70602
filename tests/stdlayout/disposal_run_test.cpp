// The disposal voucher end to end: the disposal option form as the host
// opens it prints one voucher on the host's print command with its format
// form TfrmFxmr19Fmt (the voucher type's settings handed to the layout, the
// print count taken, the sheet spooled as a picture); and the hand-over of
// the voucher-type layer to the standard layout.
#include <cstdlib>
#include <filesystem>

#include "disposal/fxmr19_opt.h"
#include "os/test_folder.h"
#include "platform/printing/file_printer.h"
#include "platform/report/labels.h"
#include "platform/rtl/codepage.h"
#include "stdlayout/layout_fixture.h"
#include "voucher/vr_layout_handover.h"

namespace {

class DisposalRun : public LayoutTest {
 protected:
  TClass OptionFormClass() const override { return TfrmFxmr19::StaticClass(); }
};

TEST_F(DisposalRun, TheDisposalOptionFormPrintsWithTheDisposalFormatForm) {
  auto* disposal = dynamic_cast<TfrmFxmr19*>(opt);
  ASSERT_NE(disposal, nullptr);
  EXPECT_EQ(disposal->FormatClass, TfrmFxmr19Fmt::StaticClass());
  TestFolder spool;
  SetSpoolFolder(spool.Path());
  disposal->PrinterIndex = 1;  // File (PNG)
  EXPECT_TRUE(disposal->RunWithParams(Variant::ArrayOf({"C401", "20240301001"}), false));
  SetSpoolFolder("");
  EXPECT_EQ(Column("TC016", "C401", "20240301001"), "1");  // counted once
  std::vector<std::string> sheets;
  for (const auto& entry : std::filesystem::directory_iterator(spool.Path())) sheets.push_back(entry.path());
  ASSERT_EQ(sheets.size(), 1u);  // seven lines: one voucher page
  if (const char* copy = std::getenv("KV_STDLAYOUT_RUN_PNG")) std::filesystem::copy_file(sheets[0], copy,
                                                                 std::filesystem::copy_options::overwrite_existing);
  EXPECT_GT(std::filesystem::file_size(sheets[0]), 1000u);
}

TEST_F(LayoutTest, TheVoucherTypesSettingsReachTheStandardLayout) {
  auto* f = Run<TfrmFxmr19Fmt>(VoucherStatement("C401", "20240301001"));
  ASSERT_NE(f, nullptr);
  TVRLayoutSettings s;
  s.VoucherType = "C401";
  s.ProgramID = "FXMR19";
  s.VoucherTitle = GB("资产出售单");
  s.PrintDate = "20240301";
  s.SignOffEverySheet = true;
  s.TotalsEverySheet = true;
  s.NoteLines = {GB("注一"), "", GB("注三")};
  s.SignOffLines = {GB("核准"), GB("复核"), GB("经办")};
  EXPECT_TRUE(HandOverToLayout(*f, s));
  EXPECT_EQ(f->VoucherType, "C401");
  EXPECT_FALSE(f->WorkflowSignOff);
  EXPECT_EQ(f->lblVoucherName->Caption(), GB("资产出售单"));
  EXPECT_EQ(f->lblCreateDate1->Caption(), "20240301");
  EXPECT_TRUE(f->SignOffEverySheet);
  EXPECT_FALSE(f->NoteEverySheet);
  EXPECT_TRUE(f->TotalsEverySheet);
  EXPECT_EQ(f->lblNote3->Caption(), GB("注三"));
  EXPECT_EQ(f->lblNote2->Caption(), "");
  EXPECT_EQ(f->lblSignIn2->Caption(), GB("复核"));
  EXPECT_EQ(f->SignOffLines->Count(), 3);
  // The workflow sign-off: the voucher type's records are asked for (none here).
  s.WorkflowSignOff = true;
  EXPECT_TRUE(HandOverToLayout(*f, s));
  EXPECT_TRUE(f->WorkflowSignOff);
  EXPECT_FALSE(f->WorkflowRegistered);

  // A format form that is no standard layout takes nothing.
  TfrmVRBaseFmt* plain = CreateFormatFormOf(TfrmVRBaseFmt::StaticClass(), opt, kNewFormat);
  EXPECT_FALSE(HandOverToLayout(*plain, s));
  plain->Free();
}

}  // namespace
