// The send page: print or fax/e-mail, the send way from SendWaySpec, the
// typed address and the send status in the run arrays.
#include <algorithm>

#include "platform/forms/extctrls.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "voucher_fixture.h"

namespace {

// Compares pointers, so it counts one particular control. A result of 2 would show a control
// entered twice, which a plain membership test would miss.
int Occurrences(const std::vector<TControl*>& list, TControl* c) {
  return static_cast<int>(std::count(list.begin(), list.end(), c));
}

TEST_F(VoucherOptTest, TheSendPageStartsOnPrint) {
  TfrmFxmTest* f = Open();
  EXPECT_EQ(f->tsFEP->Caption(), GB("Fax/Email选项"));
  EXPECT_EQ(f->rgSendType->ItemIndex(), 0);
  EXPECT_EQ(f->SendMode, smPrint);
  EXPECT_EQ(f->cboSendStatus->ItemIndex(), 2);
  EXPECT_FALSE(f->cboSendStatus->Enabled());
  EXPECT_EQ(f->cboSendWay->ItemIndex(), 0);
  EXPECT_FALSE(f->cboSendWay->Enabled());
  EXPECT_FALSE(f->edtFaxEmailData->Enabled());
  EXPECT_EQ(f->edtFaxEmailData->Color(), clWhite);
  EXPECT_EQ(f->lblFaxEmail->Caption(), "Fax No");
  // PageEndControls holds the control that ends the page in the current state. While printing that
  // is the radio group, because the controls after it are disabled.
  EXPECT_EQ(Occurrences(*f->PageEndControls, f->rgSendType), 1);
}

TEST_F(VoucherOptTest, FaxOrEmailTakesTheSendWayAndWantsATypedAddress) {
  TfrmFxmTest* f = Open();
  f->rgSendType->SetItemIndex(1);
  EXPECT_TRUE(f->cboSendStatus->Enabled());
  EXPECT_EQ(f->cboSendStatus->ItemIndex(), 1);  // not sent yet
  EXPECT_TRUE(f->cboSendWay->Enabled());
  EXPECT_EQ(f->SendMode, smFax);
  EXPECT_EQ(f->lblFaxEmail->Caption(), "Fax No");

  // Select, unlike a plain look at the item, makes the form read the spec entry. "EMAIL,," has
  // empty second and third parts, so both field names come out empty and the edit is opened for
  // typing.
  f->cboSendWay->Select(1);  // "EMAIL,,": typed address
  EXPECT_EQ(f->SendMode, smEmail);
  EXPECT_EQ(f->SendKeyField, "");
  EXPECT_EQ(f->SendAddressField, "");
  EXPECT_EQ(f->lblFaxEmail->Caption(), "E-Mail");
  EXPECT_TRUE(f->edtFaxEmailData->Enabled());
  EXPECT_EQ(f->edtFaxEmailData->Color(), RGB(255, 255, 175));
  // A reference to the form's own list, so the later checks see each change without fetching it
  // again.
  std::vector<TControl*>& ends = *f->PageEndControls;
  EXPECT_EQ(Occurrences(ends, f->rgSendType), 0);
  EXPECT_EQ(Occurrences(ends, f->cboSendWay), 0);
  EXPECT_EQ(Occurrences(ends, f->edtFaxEmailData), 1);

  // A send way without an entry in SendWaySpec keeps the mode it had.
  f->cboSendWay->Select(3);
  EXPECT_EQ(f->SendMode, smEmail);

  // Back to print, twice: the lists hold each control once.
  f->rgSendType->SetItemIndex(0);
  // The extra round through fax and back would leave duplicates if a switch added controls without
  // first taking out the old ones.
  f->rgSendType->SetItemIndex(1);
  f->rgSendType->SetItemIndex(0);
  EXPECT_EQ(f->SendMode, smPrint);
  EXPECT_EQ(f->cboSendStatus->ItemIndex(), 2);
  EXPECT_FALSE(f->cboSendStatus->Enabled());
  EXPECT_FALSE(f->edtFaxEmailData->Enabled());
  EXPECT_EQ(f->edtFaxEmailData->Color(), clWhite);
  EXPECT_EQ(Occurrences(ends, f->rgSendType), 1);
  EXPECT_EQ(Occurrences(ends, f->edtFaxEmailData), 1);
}

TEST_F(VoucherOptTest, AnAddressFieldOfTheSendWayNeedsNoTypedAddress) {
  TfrmFxmTest* f = Open();
  // Must be set before the switch to fax or e-mail, since that switch reads the entry of the
  // selected way. The three parts become the mode, SendKeyField and SendAddressField.
  f->SendWaySpec = "EMAIL,TC017,MAIL;";
  f->rgSendType->SetItemIndex(1);
  EXPECT_EQ(f->SendMode, smEmail);
  EXPECT_EQ(f->SendKeyField, "TC017");
  EXPECT_EQ(f->SendAddressField, "MAIL");
  EXPECT_FALSE(f->edtFaxEmailData->Enabled());
  EXPECT_EQ(Occurrences(*f->PageEndControls, f->cboSendWay), 1);
  EXPECT_TRUE(f->CollectRunArrays());
}

TEST_F(VoucherOptTest, TheSendStatusIsTheRunArraysEntryBeforeThePrintDate) {
  TfrmFxmTest* f = Open();
  ASSERT_TRUE(f->CollectRunArrays());
  const Variant& names = f->RunArrays[1];
  const Variant& values = f->RunArrays[2];
  // Entry 1 is the program's own condition, entry 2 the send status and entry 3 the print date.
  // Names and values share these indexes.
  ASSERT_EQ(values.HighBound(), 3);
  EXPECT_EQ(VarToStr(names[1]), "TC001");
  EXPECT_EQ(VarToStr(names[2]), GB("传送状态"));
  // The print date's name entry is itself an array, with the control's name at index 1.
  EXPECT_EQ(VarToStr(names[3][1]), "edPrintDate");
  EXPECT_EQ(VarToStr(values[1]), "='C401'");
  EXPECT_EQ(VarToStr(values[2]), "");  // print mode: all vouchers
  // VarToStr gives an empty text for Null too, so only this check shows that the entry is a real
  // empty text.
  EXPECT_FALSE(values[2].IsNull());

  f->rgSendType->SetItemIndex(1);
  // The fixture's "FAX,,": no address field is named, so a number is typed before the arrays are
  // collected.
  f->edtFaxEmailData->SetText("021-12345679");
  struct Case {
    int status;
    const char* condition;
  };
  for (const Case& c : {Case{0, "<>0"}, Case{1, "=0"}, Case{2, ""}}) {
    f->cboSendStatus->SetItemIndex(c.status);
    ASSERT_TRUE(f->CollectRunArrays());
    // Index 1 is "not sent yet" and gives "=0", index 0 gives the opposite "<>0", and index 2 sets
    // no condition.
    EXPECT_EQ(VarToStr(f->RunArrays[2][2]), c.condition);
    Variant sql;
    f->BuildSQL(0, f->RunArrays[2], sql);
    EXPECT_EQ(f->SendStatusValue, c.condition);
  }
  Variant sql;
  f->BuildSQL(1, Variant::ArrayOf({"C401", "20240301001"}), sql);
  EXPECT_EQ(f->SendStatusValue, "");
}

TEST_F(VoucherOptTest, AMissingTypedAddressStopsTheRunOnTheSendPage) {
  TfrmFxmTest* f = Open();
  f->rgSendType->SetItemIndex(1);
  f->cboSendWay->Select(1);
  // Kept for the last check: a refused run must leave the arrays of the previous state as they
  // were.
  Variant before = f->RunArrays;
  EXPECT_FALSE(f->CollectRunArrays());
  EXPECT_EQ(f->pgOption->ActivePage(), f->tsFEP);
  EXPECT_EQ(f->ActiveControl(), f->edtFaxEmailData);
  ASSERT_EQ(Dialogs().size(), 1u);
  // The name in brackets is the caption of lblFaxEmail, which the choice of send way had changed
  // to "E-Mail".
  EXPECT_EQ(Dialogs()[0], GB("[") + "E-Mail" + GB("] 不可为空白，请输入！"));
  EXPECT_TRUE(f->RunArrays == before);
}

}  // namespace
