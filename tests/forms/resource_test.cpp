// A form resource shaped like the option form's: the controls it names are
// created, nested, aligned and ordered as the text says, and written back.
#include "forms_fixture.h"
#include "platform/classes/component_stream.h"
#include "platform/classes/form_resources.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/input.h"
#include "platform/forms/mask.h"

namespace {
// Builds a form from resource text, checks the result, writes it back to text and finally closes
// the form. Creating a TOptionLikeForm reads the text registered under its class name; the names
// listed in KV_REGISTER_CLASS tie objects in that text to the pointer fields, and event values to
// the methods. Handlers add to log, so its content shows which events fired and in what order. The
// test is one long sequence on one form, so later checks of the log include entries from earlier
// steps.
class TOptionLikeForm : public TForm {
  KV_CLASS(TOptionLikeForm, TForm)
 public:
  using TForm::TForm;
  TPageControl* pgOption = nullptr;
  TTabSheet* tsOption2 = nullptr;
  TMaskEdit* edPrintDate = nullptr;
  TListView* lstCondition = nullptr;
  TButton* btnCancel = nullptr;
  TCallLog log;
  // With caFree a close posts a release, so the form outlives the handler and goes when the
  // message is delivered.
  void FormClose(TObject*, TCloseAction& action) { action = caFree; }
  void tsOption2Show(TObject*) { log.Add("tsOption2Show"); }
  void ViewIconExecute(TObject*) { log.Add("ViewIcon"); }
  void btnCancelClick(TObject*) { Close(); }
};

// The constant exists so that registration runs during static initialisation, before a test
// creates the form. The text uses names ahead of their objects (ActiveControl = pgOption,
// PopupMenu = mnList), so such references can be settled only once the named object has been read.
const bool kResource = RegisterFormResource("TOptionLikeForm", R"(object OptionLikeForm: TOptionLikeForm
  Width = 509
  Height = 355
  Caption = 'frmBaseGene'
  Font.Height = -13
  KeyPreview = True
  Position = poScreenCenter
  BorderIcons = [biMaximize]
  ActiveControl = pgOption
  OnClose = FormClose
  object pnlCondition: TPanel
    Width = 151
    Align = alLeft
    TabOrder = 1
    object lstCondition: TListView
      Align = alClient
      Columns = <
        item
          Caption = 'Name'
          AutoSize = True
        end
        item
          Caption = 'Created'
          Width = 80
        end>
      IconOptions.AutoArrange = True
      SortType = stText
      PopupMenu = mnList
    end
  end
  object Splitter1: TSplitter
    Left = 151
  end
  object pgOption: TPageControl
    Align = alClient
    TabOrder = 0
    Hint = 'options'
    object tsOption1: TTabSheet
      Caption = 'basic'
    end
    object tsOption2: TTabSheet
      Caption = 'system'
      OnShow = tsOption2Show
      object edPrintDate: TMaskEdit
        Left = 60
        Top = 8
        Width = 85
        EditMask = '9999/99/99;1; '
        TabOrder = 0
      end
    end
  end
  object Panel1: TPanel
    Height = 43
    Align = alBottom
    TabOrder = 2
    object btnCancel: TButton
      Caption = 'Cancel'
      Cancel = True
      ModalResult = 2
      OnClick = btnCancelClick
    end
  end
  object mnList: TPopupMenu
    object N7: TMenuItem
      Caption = 'Large'
      Checked = True
      RadioItem = True
      OnClick = ViewIconExecute
    end
    object N8: TMenuItem
      Caption = 'Small'
      RadioItem = True
    end
  end
end
)");
}  // namespace

KV_REGISTER_CLASS(TOptionLikeForm) {
  // These strings must match the object and handler names in the resource text. Panel1,
  // pnlCondition and mnList have no field and are reached through FindComponent.
  c.Field("pgOption", &TOptionLikeForm::pgOption);
  c.Field("tsOption2", &TOptionLikeForm::tsOption2);
  c.Field("edPrintDate", &TOptionLikeForm::edPrintDate);
  c.Field("lstCondition", &TOptionLikeForm::lstCondition);
  c.Field("btnCancel", &TOptionLikeForm::btnCancel);
  c.Method<&TOptionLikeForm::FormClose>("FormClose");
  c.Method<&TOptionLikeForm::tsOption2Show>("tsOption2Show");
  c.Method<&TOptionLikeForm::ViewIconExecute>("ViewIconExecute");
  c.Method<&TOptionLikeForm::btnCancelClick>("btnCancelClick");
}

TEST_F(FormsTest, AnOptionFormResourceBuildsTheControlsItNames) {
  auto* f = Create<TOptionLikeForm>(nullptr);
  // Nesting, alignment and the tab order the text gives.
  ASSERT_NE(f->pgOption, nullptr);
  EXPECT_EQ(f->pgOption->PageCount(), 2);
  EXPECT_EQ(f->tsOption2->PageControl(), f->pgOption);
  EXPECT_EQ(f->edPrintDate->Parent(), f->tsOption2);
  // The resource gives Height 355; the frame takes 27 of it, which leaves 328 for the client area.
  EXPECT_EQ(f->ClientHeight(), 355 - 27);
  EXPECT_EQ(f->FindComponent("Panel1")->Is<TPanel>(), true);
  auto* panel1 = static_cast<TPanel*>(f->FindComponent("Panel1"));
  // Aligned to the bottom with height 43, so its top is 328 - 43 = 285.
  EXPECT_EQ(panel1->Top(), f->ClientHeight() - 43);
  // The left panel is 151 wide and the splitter, whose width the text leaves at its default, adds
  // 3.
  EXPECT_EQ(f->pgOption->Left(), 154);
  // pnlCondition comes first in the text but has TabOrder 1, so the order must follow the property
  // and not the order of creation.
  EXPECT_EQ(f->pgOption->TabOrder(), 0);
  EXPECT_EQ(static_cast<TPanel*>(f->FindComponent("pnlCondition"))->TabOrder(), 1);
  EXPECT_EQ(f->ActiveControl(), f->pgOption);
  EXPECT_EQ(f->BorderIcons(), 1 << biMaximize);
  // Sub-objects, collections, references and controls owned deeper down.
  EXPECT_EQ(f->Font()->Height(), -13);
  EXPECT_EQ(f->edPrintDate->Font()->Height(), -13);  // ParentFont through the page
  // The mask shows blanks for digits not yet typed, and its ";1" part keeps the slashes in Text:
  // four blanks, a slash, two blanks, a slash, two blanks.
  EXPECT_EQ(f->edPrintDate->Text(), "    /  /  ");
  ASSERT_EQ(f->lstCondition->Columns()->Count(), 2);
  EXPECT_EQ(f->lstCondition->Column(1)->Width(), 80);
  EXPECT_TRUE(f->lstCondition->IconOptions()->AutoArrange());
  EXPECT_EQ(f->lstCondition->PopupMenu(), f->FindComponent("mnList"));
  auto* menu = static_cast<TPopupMenu*>(f->FindComponent("mnList"));
  ASSERT_EQ(menu->Items()->Count(), 2);
  menu->Items()->Items(0)->Click();
  EXPECT_EQ(f->log.Joined(), "ViewIcon");

  // Written back against the defaults, read into another such form, written again: the same text.
  AnsiString text = WriteComponentToText(f);
  // An event is written as its method's name, so the writer has to find the registered name from
  // the bound method.
  EXPECT_NE(text.find("OnClick = btnCancelClick"), AnsiString::npos);
  EXPECT_NE(text.find("Columns = <"), AnsiString::npos);
  auto* g = Create<TOptionLikeForm>(nullptr);
  TReadOptions reuse;
  // g already built its controls from the resource when it was created, so the text is applied to
  // those and not to new ones with the same names.
  reuse.reuseExisting = true;
  ReadComponentFromText(g, text, reuse);
  EXPECT_EQ(WriteComponentToText(g), text);
  g->Free();

  // Shown: centred; the second sheet's OnShow fires when it comes to the front.
  f->Show();
  // poScreenCenter on a screen 1024 wide: 515 / 2 gives 257 in integer division.
  EXPECT_EQ(f->Left(), (1024 - 509) / 2);
  f->pgOption->SetActivePage(f->tsOption2);
  EXPECT_EQ(f->log.Joined(), "ViewIcon,tsOption2Show");

  // The Cancel button closes it; caFree frees it when the loop delivers the release.
  HWND h = f->Handle();
  // The click runs btnCancelClick, which calls Close; FormClose then sets caFree and the release
  // is posted. That is why the window still exists on the next line, while f must not be used
  // after ProcessMessages.
  ClickControl(f->btnCancel);
  EXPECT_TRUE(IsWindow(h));
  Application->ProcessMessages();
  EXPECT_FALSE(IsWindow(h));
}
