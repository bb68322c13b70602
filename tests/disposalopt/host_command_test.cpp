// Host commands that name a voucher (6 print or preview, 11 export): the
// voucher type's settings come first, read by the query of any document
// kind, and an unknown type ends the command without output.
#include "disposal_fixture.h"
#include "platform/rtl/codepage.h"

namespace {

TEST_F(DisposalFormTest, AHostCommandWithAnUnknownVoucherTypeDoesNothing) {
  Open();
  EXPECT_FALSE(form->RunWithParams(Variant::ArrayOf({"C499", "20240301001"}), true));
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, GB("单据类别不存在，请重新输入！"));
  EXPECT_EQ(Queries("BZNMQ"), std::vector<std::string>{"08:C499,<empty>"});
  EXPECT_TRUE(form->HostCommandMode);
  EXPECT_FALSE(form->ExportMode);
  EXPECT_TRUE(Queries("BZNMT").empty());  // the program row is read only for a type found

  driver.ClearRecord();
  EXPECT_FALSE(form->ExportWithParams(Variant::ArrayOf({"C499", ""}), 1, 96, "/tmp/x", ""));
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_TRUE(form->ExportMode);
}

TEST_F(DisposalFormTest, AfterAHostCommandTypedVoucherTypesAreReadForAnyDocumentKind) {
  Open();
  form->Show();
  form->RunWithParams(Variant::ArrayOf({"C499", ""}), false);
  log->calls.clear();
  driver.ClearRecord();
  EnterVoucherType("B101");  // of document kind B1: accepted in this mode
  EXPECT_EQ(Queries("BZNMQ"), std::vector<std::string>{"08:B101,<empty>"});
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(form->txtTC001->Caption(), GB("采购订单"));
}

}  // namespace
