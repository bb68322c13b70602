// Field texts: OnGetText and OnSetText handlers, bound as a form binds them,
// change DisplayText, Text and what an edited text assigns; without handlers
// the texts are the values' own, converted by the field's kind.
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "sample_data.h"

using namespace dbtest;

namespace {

// Stands in for a form whose handlers show and accept another spelling of
// the texts the dataset holds (here: upper case on screen, lower case stored).
class TTextForm : public TComponent {
  KV_CLASS(TTextForm, TComponent)
 public:
  using TComponent::TComponent;
  std::vector<bool> displayFlags;
  void FieldGetText(TField* Sender, AnsiString& Text, bool DisplayText) {
    displayFlags.push_back(DisplayText);
    Text = rtl::UpperCase(Sender->AsString());
    if (DisplayText) Text = "[" + Text + "]";
  }
  void FieldSetText(TField* Sender, const AnsiString& Text) { Sender->SetAsString(rtl::LowerCase(Text)); }
};

}  // namespace

KV_REGISTER_CLASS(TTextForm) {
  c.Method<&TTextForm::FieldGetText>("FieldGetText");
  c.Method<&TTextForm::FieldSetText>("FieldSetText");
}

TEST(FieldText, HandlersChangeDisplayTextAndAssignment) {
  auto* form = Create<TTextForm>(nullptr);
  TClientDataSet* ds = OpenSample();
  // As the option form does for its client datasets: with the controls
  // disabled, labels converted and handlers given to text fields without one.
  ds->DisableControls();
  EXPECT_TRUE(ds->ControlsDisabled());
  for (int i = 0; i < ds->FieldCount(); ++i) {
    TField* f = ds->Fields()[i];
    f->SetDisplayLabel(rtl::LowerCase(f->DisplayLabel()));
    if (f->DataType() != ftString && f->DataType() != ftMemo) continue;
    const TPropInfo* get = rtti::FindProp(f, "OnGetText");
    const TPropInfo* set = rtti::FindProp(f, "OnSetText");
    const TMethodInfo* getter = form->ClassType()->FindMethod("FieldGetText");
    const TMethodInfo* setter = form->ClassType()->FindMethod("FieldSetText");
    ASSERT_EQ(get->signature, getter->signature);
    ASSERT_EQ(set->signature, setter->signature);
    if (!f->OnGetText.Assigned()) get->setMethod(f, getter->Bind(form));
    if (!f->OnSetText.Assigned()) set->setMethod(f, setter->Bind(form));
  }
  ds->EnableControls();
  EXPECT_FALSE(ds->ControlsDisabled());

  TField* name = ds->FieldByName("NAME");
  EXPECT_EQ(name->DisplayLabel(), "name");
  EXPECT_EQ(name->DisplayText(), "[ALPHA]");
  EXPECT_EQ(name->Text(), "ALPHA");
  EXPECT_EQ(name->AsString(), "Alpha");  // the value itself is untouched
  EXPECT_EQ(form->displayFlags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(ds->FieldByName("NOTE")->OnGetText.Assigned());
  EXPECT_FALSE(ds->FieldByName("QTY")->OnGetText.Assigned());
  EXPECT_EQ(ds->FieldByName("QTY")->DisplayText(), "3");

  ds->Edit();
  name->SetText("OMEGA");
  EXPECT_EQ(name->AsString(), "omega");
  ds->FieldByName("QTY")->SetText("12");  // no handler: assigned as text
  ds->Post();
  EXPECT_EQ(name->DisplayText(), "[OMEGA]");
  EXPECT_EQ(ds->FieldByName("QTY")->AsInteger(), 12);
  ds->Free();
  form->Free();
}

TEST(FieldText, TextAssignmentConvertsToTheFieldsKind) {
  std::unique_ptr<TClientDataSet, void (*)(TClientDataSet*)> ds(OpenSample(), [](TClientDataSet* d) { d->Free(); });
  ds->Edit();
  struct Case {
    const char* field;
    AnsiString text;
    Variant value;  // Empty: the text is refused with EConvertError
  };
  const Case cases[] = {
      {"QTY", "42", Variant(42)},
      {"QTY", " -5 ", Variant(-5)},
      {"QTY", "", Variant::Null()},
      {"QTY", "4x", Variant()},
      {"PRICE", "2.5", Variant(2.5)},
      {"PRICE", "1,5", Variant()},
      {"AMOUNT", "12.3456", Variant(Currency{123456})},
      {"DONE", "false", Variant(false)},
      {"DONE", "yes", Variant()},
      {"DAY", "2024/12/31", Variant::FromDate(rtl::EncodeDate(2024, 12, 31))},
      {"DAY", "2024/12/31 08:05", Variant::FromDate(rtl::EncodeDate(2024, 12, 31) + rtl::EncodeTime(8, 5, 0, 0))},
      {"DAY", "2024/02/30", Variant()},
      {"NAME", "", Variant("")},
      {"NAME", GB("资产名称"), Variant(GB("资产名称"))},  // bytes kept as they are
  };
  for (const Case& c : cases) {
    TField* f = ds->FieldByName(c.field);
    if (c.value.IsEmpty()) {
      EXPECT_THROW(f->SetText(c.text), EConvertError) << c.field << " " << c.text;
      continue;
    }
    f->SetText(c.text);
    EXPECT_EQ(f->Value(), c.value) << c.field << " " << c.text;
  }
  ds->FieldByName("NAME")->Clear();
  EXPECT_TRUE(ds->FieldByName("NAME")->IsNull());
  ds->FieldByName("QTY")->SetAsFloat(2.5);  // rounded as the runtime rounds
  EXPECT_EQ(ds->FieldByName("QTY")->AsInteger(), 2);
  ds->FieldByName("PRICE")->SetValue(Variant("3"));
  EXPECT_EQ(ds->FieldByName("PRICE")->Value().VarType(), varDouble);
}
