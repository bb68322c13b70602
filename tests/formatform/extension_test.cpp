// The format form's side of the report extension while no extension column
// exists: the builder takes the base statement and the layout's data texts,
// the statement passes unchanged, saved layouts record no condition, and
// switched-off extension controls do not print.
#include "formatform/fmt_fixture.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/vendor/sql_builder.h"

namespace {

using Extension = FormatFormTest;

// The band's parent is the report itself, so texts later parented to it belong to the form's own
// layout.
TQRBand* AddBand(TfrmVRBaseFmt* f) {
  auto* band = Create<TQRBand>(f);
  band->SetParent(f->QuickRep1);
  return band;
}

// A type not derived from TQRDBText skips SetDataField at compile time, so a plain label can be
// built here too and its field argument is ignored.
template <class T>
T* AddText(TfrmVRBaseFmt* f, TQRBand* band, const char* name, const char* field, const char* hint) {
  auto* t = Create<T>(f);
  t->SetName(name);
  t->SetParent(band);
  if constexpr (std::is_base_of_v<TQRDBText, T>) t->SetDataField(field);
  t->SetHint(GB(hint));
  return t;
}

TEST_F(Extension, TheBuilderTakesTheBaseStatementAndTheLayoutsDataTexts) {
  TQRBand* band = AddBand(fmt);
  AddText<TQRDBText>(fmt, band, "txtTC001", "TC001", "单别");
  AddText<TQRLabel>(fmt, band, "lblNote", "", "备注");
  AddText<TQRDBIDText>(fmt, band, "txtTC032", "TC032", "签核状态码");
  AnsiString list;
  fmt->ListTextFields(fmt, list);
  // Each data text adds its field name and its hint, both closed by \x03, in the order the texts
  // were created. The label lblNote has no data field and leaves no entry.
  EXPECT_EQ(list, "TC001\x03" + GB("单别") + "\x03TC032\x03" + GB("签核状态码") + "\x03");

  EXPECT_TRUE(fmt->IsBuilderSQLNull());
  // True means that nothing is stored yet or that a part differs from the stored statement. The
  // answer turns false once SetBaseSQL has stored the same six strings, and true again when
  // "Select A" becomes "Select B".
  EXPECT_TRUE(fmt->CheckBaseSQL("Select A ", " From $$X ", " ", " Where 1=1 ", "", ""));
  fmt->SetBaseSQL("Select A ", " From $$X ", " ", " Where 1=1 ", "", "", true);
  EXPECT_FALSE(fmt->IsBuilderSQLNull());
  EXPECT_FALSE(fmt->CheckBaseSQL("Select A ", " From $$X ", " ", " Where 1=1 ", "", ""));
  EXPECT_TRUE(fmt->CheckBaseSQL("Select B ", " From $$X ", " ", " Where 1=1 ", "", ""));

  fmt->InitBuilderInfo("FXMR19", "796", "FXMTC", "QVTest60", "QVTest60");
  EXPECT_EQ(fmt->SQLReBuilder->ProgramID(), "FXMR19");
  EXPECT_EQ(fmt->SQLReBuilder->MainTable(), "FXMTC");
  EXPECT_EQ(fmt->SQLReBuilder->CompanyID(), "QVTest60");
  EXPECT_EQ(fmt->SQLReBuilder->TextFieldList(), list);
}

TEST_F(Extension, WithoutExtensionColumnsTheStatementPassesUnchanged) {
  Variant extended;
  fmt->ExtendSQL(Variant("SELECT TC001 FROM $$FXMTC"), extended);
  EXPECT_EQ(extended.AsString(), "SELECT TC001 FROM $$FXMTC");
}

TEST_F(Extension, ASavedLayoutRecordsTheNamedOptionControlsOnlyWithExtensionColumns) {
  opt->cboDateType->SetItemIndex(2);
  opt->FormatConditionSpec = "cboDateType:ItemIndex;cboMissing:ItemIndex;";
  AnsiString condition = "old";
  fmt->BuildFormatCondition(condition);
  EXPECT_EQ(condition, "");
  // Before this row exists the old condition text is emptied, not kept. One relation table is
  // enough to turn recording on, and cboMissing then adds no line and raises no error.
  fmt->SQLReBuilder->RelationTables()->Add()->SetTableName("HLWMA");
  ASSERT_TRUE(fmt->SQLReBuilder->HasExtensionColumns());
  fmt->BuildFormatCondition(condition);
  EXPECT_EQ(condition, "cboDateType:ItemIndex=2\r\n");
  opt->FormatConditionSpec = "  ";
  fmt->BuildFormatCondition(condition);
  EXPECT_EQ(condition, "");
}

TEST_F(Extension, DetachedExtensionControlsDoNotPrint) {
  TQRBand* band = AddBand(fmt);
  auto* added = AddText<TQRDBText>(fmt, band, "ExTxtMA0021", "MA002", "");
  auto* label = AddText<TQRLabel>(fmt, band, "ExLbl2", "", "");
  auto* compiled = AddText<TQRDBText>(fmt, band, "txtTC001", "TC001", "");
  fmt->AddedComponents->Add("ExTxtMA0021");
  fmt->AddedComponents->Add("ExLbl2");
  // A listed name without a control is passed over. txtTC001 is not listed and so stays enabled.
  fmt->AddedComponents->Add("NoSuchControl");
  fmt->DetachExtensionComponents();
  EXPECT_FALSE(added->Enabled());
  EXPECT_FALSE(label->Enabled());
  EXPECT_TRUE(compiled->Enabled());
}

}  // namespace
