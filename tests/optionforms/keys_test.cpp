// The option form at work: its keys, Enter, page changes and the field
// check before a page is left, the system page, the host window's repaint,
// and the text handlers of client datasets.
#include "condition_form_fixture.h"
#include "platform/db/client_dataset.h"
#include "platform/db/data_packet.h"
#include "platform/db/field.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"

namespace {

struct TKeySeen {
  int downs = 0;
  void Down(TObject*, Word&, TShiftState) { ++downs; }
};

int ShellCalls() {
  int n = 0;
  for (const TWindowCall& c : WindowCalls()) n += c.name == "ShellExecuteEx";
  return n;
}

TEST_F(ConditionFormTest, TheFormsKeysBeforeAnyControl) {
  form->Show();
  form->edNote->SetFocus();
  PressKey(form->edNote, VK_F2);
  EXPECT_EQ(form->lookups, std::vector<TControl*>{form->edNote});

  PressKey(form->edNote, 'V', ssCtrl | ssAlt | ssShift);
  EXPECT_EQ(ShellCalls(), 0);
  PressKey(form->edNote, 'V', ssCtrl | ssAlt);  // the module's properties
  ASSERT_EQ(ShellCalls(), 1);
  EXPECT_EQ(WindowCalls().back().text, "properties " + form->ModuleFileName);

  TKeySeen seen;
  form->edNote->OnKeyDown = TKeyEvent::Of<&TKeySeen::Down>(&seen);
  struct Step {
    Word key;
    TShiftState shift;
    TTabSheet* page;
  } steps[] = {
      {VK_TAB, ssCtrl, form->tsOption2},         {VK_TAB, ssCtrl | ssShift, form->tsOption1},
      {VK_NEXT, ssCtrl, form->tsOption2},        {VK_PRIOR, ssCtrl, form->tsOption1},
      {VK_NEXT, ssCtrl | ssAlt, form->tsOption2},  // Alt does not matter
  };
  for (const Step& s : steps) {
    PressKey(form->ActiveControl(), s.key, s.shift);
    EXPECT_EQ(form->pgOption->ActivePage(), s.page) << s.key;
  }
  EXPECT_EQ(seen.downs, 0);  // the first key was pressed in edNote and never reached it
  EXPECT_EQ(form->ActiveControl(), form->edPrintDate);  // the page's first field

  PressKey(form->ActiveControl(), VK_ESCAPE);  // closes the form, which frees itself
  Application->ProcessMessages();
  EXPECT_EQ(Screen->FormCount(), 0);
  form = nullptr;
}

TEST_F(ConditionFormTest, EnterMovesToTheNextFieldOrPage) {
  form->Show();
  form->edNote->SetFocus();
  PressKey(form->edNote, VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->mmRemark);
  // A memo takes Enter on its first two lines and moves on from its third.
  PressKey(form->mmRemark, VK_RETURN);
  PressKey(form->mmRemark, VK_RETURN);
  EXPECT_EQ(form->mmRemark->Lines()->Count(), 3);
  EXPECT_EQ(form->ActiveControl(), form->mmRemark);
  PressKey(form->mmRemark, VK_RETURN);
  EXPECT_NE(form->ActiveControl(), form->mmRemark);
  EXPECT_EQ(form->mmRemark->Lines()->Count(), 3);

  // After a page-end control Enter selects the next page; on the last page it does nothing.
  form->PageEndControls->assign({form->edNote, form->edPrintDate});
  form->edNote->SetFocus();
  PressKey(form->edNote, VK_RETURN);
  EXPECT_EQ(form->pgOption->ActivePage(), form->tsOption2);
  EXPECT_EQ(form->ActiveControl(), form->edPrintDate);
  PressKey(form->edPrintDate, VK_RETURN);
  EXPECT_EQ(form->pgOption->ActivePage(), form->tsOption2);
  EXPECT_EQ(form->ActiveControl(), form->edPrintDate);
}

TEST_F(ConditionFormTest, AShownPageFocusesItsFirstFieldThatCanTakeIt) {
  form->Show();
  // The first page's first field is the code panel, a range: its start edit.
  EXPECT_EQ(form->ActiveControl(), form->splCode->BeginEdit);
  form->splCode->SetEnabled(false);
  form->pgOptionChange(form->pgOption);
  EXPECT_EQ(form->ActiveControl(), form->splDate->BeginEdit);  // tab order 1
  form->splCode->SetEnabled(true);
  form->splCode->SetStyle(sp_Discrete);
  form->pgOptionChange(form->pgOption);
  EXPECT_EQ(form->ActiveControl(), form->splCode->ValueList);
}

TEST_F(ConditionFormTest, APageIsNotLeftWhileItsFieldFailsItsCheck) {
  form->Show();
  form->edDate->SetFocus();
  TypeText(form->edDate, "20050230");
  PressKey(form->edDate, VK_TAB, ssCtrl);
  EXPECT_EQ(form->pgOption->ActivePage(), form->tsOption1);
  EXPECT_EQ(form->ActiveControl(), form->edDate);
  EXPECT_EQ(ShownTexts(), std::vector<AnsiString>{GB("日期格式错误，请重新输入！")});

  // Warnings of the check run before the change are not shown; the field's
  // real exit, when the page changes, runs its handler again.
  struct TWarner {
    TfrmFxmCond* form;
    int runs = 0;
    void Exit(TObject*) {
      ++runs;
      form->ShowMsg("W", "000003", {}, {"x", "1", "1"});
    }
  } warner{form};
  form->edNote->OnExit = TNotifyEvent::Of<&TWarner::Exit>(&warner);
  form->edDate->SetText("");
  form->edNote->SetFocus();
  form->pgOption->SelectNextPage(true);
  EXPECT_EQ(form->pgOption->ActivePage(), form->tsOption2);
  EXPECT_EQ(warner.runs, 2);
  EXPECT_EQ(ShownTexts().size(), 1u);
}

TEST_F(ConditionFormTest, TheSystemPageIsLaidOutOnceAndTheHostWindowRepainted) {
  form->SetBounds(0, 0, 300, 100);
  form->Show();
  form->pgOption->SelectPage(form->tsOption2);
  EXPECT_TRUE(form->SystemPageReady);
  EXPECT_EQ(form->Height(), 110);
  EXPECT_EQ(form->Width(), 315);
  EXPECT_EQ(form->tsOption2->Font()->Size(), 9);
  EXPECT_EQ(form->lblToday->Left(), 8);
  EXPECT_EQ(form->lblToday->Top(), 12);
  EXPECT_EQ(form->edPrintDate->BoundsRect(), Bounds(60, 8, 85, form->edPrintDate->Height()));
  EXPECT_EQ(form->btnPrintDate->Left(), 60 + 85 + 2);  // beside the field again
  form->edPrintDate->SetLeft(100);
  form->pgOption->SelectPage(form->tsOption1);
  form->pgOption->SelectPage(form->tsOption2);
  EXPECT_EQ(form->edPrintDate->Left(), 100);  // the second showing keeps it

  EXPECT_EQ(form->HostWindow, 4242);
  ClearWindowCalls();
  form->SetWidth(400);
  ASSERT_FALSE(WindowCalls().empty());
  EXPECT_EQ(WindowCalls().back().name, "UpdateWindow");
  EXPECT_EQ(WindowCalls().back().handle, 4242);
}

}  // namespace

namespace {

// A BIG5 user interface: client datasets show and take user-interface text.
TEST_F(ConditionFormTest, FieldsOfClientDatasetsShowAndTakeUserInterfaceText) {
  InstallInterface("950");
  auto* f = Create<TfrmFxmCond>(nullptr);
  auto* ds = Create<TwwClientDataSet>(f);
  auto field = [&](TField* fld, const char* name) {
    fld->SetFieldName(name);
    fld->SetDataSet(ds);
    return fld;
  };
  TField* name = field(Create<TStringField>(f), "NAME");
  TField* memo = field(Create<TMemoField>(f), "MEMO");
  TField* count = field(Create<TIntegerField>(f), "QTY");
  TField* own = field(Create<TStringField>(f), "OWN");
  name->SetDisplayLabel(GB("名称"));
  struct TOwn {
    void GetText(TField*, AnsiString& t, bool) { t = "own"; }
  } ownText;
  own->OnGetText = TFieldGetTextEvent::Of<&TOwn::GetText>(&ownText);
  f->ConvertDataSetLabels();
  auto big5 = [](const char* utf8) { return Big5(utf8); };
  EXPECT_EQ(name->DisplayLabel(), big5("名称"));
  EXPECT_TRUE(name->OnGetText.Assigned());
  EXPECT_TRUE(memo->OnSetText.Assigned());
  EXPECT_FALSE(count->OnGetText.Assigned());  // numbers keep their texts
  EXPECT_EQ(own->OnGetText, TFieldGetTextEvent::Of<&TOwn::GetText>(&ownText));  // a handler of its own stays
  EXPECT_TRUE(own->OnSetText.Assigned());

  using K = TPacketFieldKind;
  TDataPacket packet;
  packet.fields = {{"NAME", K::String, 20}, {"MEMO", K::Memo, 0}, {"QTY", K::Integer, 0}, {"OWN", K::String, 10}};
  packet.rows = {{Variant(GB("资产")), Variant(GB("备注")), Variant(3), Variant("o")}};
  ds->SetData(EncodeDataPacket(packet));
  EXPECT_EQ(name->Text(), big5("资产"));  // shown in the user interface
  EXPECT_EQ(memo->DisplayText(), big5("备注"));
  EXPECT_EQ(own->Text(), "own");
  ds->Edit();
  name->SetText(big5("设备"));          // typed in the user interface
  EXPECT_EQ(name->AsString(), GB("设备"));  // kept as program text
}

}  // namespace
