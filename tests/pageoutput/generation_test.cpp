// Generating the pages under the progress form: the other windows disabled
// meanwhile and enabled again afterwards, a Cancel or a failure no success.
#include "pageoutput/page_output_fixture.h"
#include "platform/report/progress_form.h"
#include "platform/report/quickrep.h"

namespace {

using Generation = PageOutputTest;

TEST_F(Generation, ACancelledOrFailedOneIsNoSuccessAndLeavesTheWindowsAsTheyWere) {
  TfrmFxmPageFmt* form = FormatFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  TForm* other = Create<TForm>(nullptr);
  other->SetName("frmOther");
  other->Show();
  opt->Show();
  bool otherDisabled = false, optEnabled = false, progressOfTheForm = false;
  driver.When("TQRProgressForm").Do("look", [&](TCustomForm* f) {
    otherDisabled = !other->Enabled();
    optEnabled = opt->Enabled();
    progressOfTheForm = static_cast<TCustomForm*>(form->ProgressForm) == f && f->Owner() == form;
  }).Click("btnCancel");
  form->OutputMode = omPrint;  // the counts of the pages made before the Cancel are taken
  EXPECT_FALSE(form->GeneratePages());
  EXPECT_TRUE(form->QuickRep1->QRPrinter()->Cancelled());
  EXPECT_TRUE(otherDisabled);
  EXPECT_TRUE(optEnabled);
  EXPECT_TRUE(progressOfTheForm);
  EXPECT_TRUE(other->Enabled());
  EXPECT_EQ(form->ProgressForm, nullptr);
  // A preview of cancelled pages opens nothing either.
  driver.When("TQRProgressForm").Click("btnCancel");
  EXPECT_FALSE(form->PreviewReport());
  // A layout that raises leaves the windows and the progress form as cleanly.
  form->FailInHeader = true;
  EXPECT_THROW(form->GeneratePages(), Exception);
  EXPECT_EQ(form->ProgressForm, nullptr);
  EXPECT_TRUE(other->Enabled());
  form->FailInHeader = false;
  // Generated to the end, it succeeds; a hidden or disabled window is left alone.
  other->SetEnabled(false);
  EXPECT_TRUE(form->GeneratePages());
  EXPECT_FALSE(other->Enabled());
  other->Free();
}

}  // namespace
