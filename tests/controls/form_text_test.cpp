// A stored form text holding the plug-in's own controls: read, the controls
// stand where their rules put them, and written back it is the same text.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "controls_fixture.h"
#include "platform/classes/component_stream.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/kv_db_edit.h"
#include "ui/controls/kv_radio_group.h"
#include "ui/controls/kv_spin_edit.h"

namespace {

// The root object of the texts below. The reader fills an instance the test has created, and the
// class name in the text is this one.
class TControlsTextForm : public TForm {
  KV_CLASS(TControlsTextForm, TForm)
 public:
  using TForm::TForm;
  // Does nothing because it is never run: the test only compares its address with the code pointer
  // read into OnDialog.
  void edCodeDialog(TObject*) {}
};

}  // namespace

// Makes the method known by name, so that the line "OnDialog = edCodeDialog" in the text can be
// turned into a call on the form.
KV_REGISTER_CLASS(TControlsTextForm) { c.Method<&TControlsTextForm::edCodeDialog>("edCodeDialog"); }

namespace {

// The order of the entries is part of the test. lblCount names spnCount before that control
// exists, and rgSendType has its ItemIndex before its items, so both can be settled only after
// more of the text is read. The text leaves out places that follow from a rule, such as those of
// btnCode and lblCount.
const char* const kFormText = R"(object frmText: TControlsTextForm
  Width = 600
  Height = 400
  Font.Name = 'Arial'
  object pgOption: TExtPageControl
    Width = 500
    Height = 300
    object tsOption1: TTabSheet
      Caption = 'Basic'
      object lblCount: TDBLabel
        Caption = 'Count'
        FocusControl = spnCount
        AutoAlign = True
        AutoCaption = True
        Gap = 6
        Pos = psRight
      end
      object spnCount: TKvSpinEdit
        Left = 100
        Top = 40
        Width = 60
        Height = 22
        Value = 3
      end
      object edCode: TMaskEdit
        Left = 100
        Top = 8
        Width = 85
        Height = 21
      end
      object btnCode: TF2Button
        GlyphIndex = 60
        AutoAlign = True
        F2Control = edCode
        Gap = 2
      end
      object edAsset: TKvBtnDBEdit
        Left = 100
        Top = 80
        Width = 121
        Height = 21
        Caption = 'Asset'
        ButtonSpacing = 3
        ButtonHint = '[F2] assets'
        OnDialog = edCodeDialog
      end
      object chkTotal: TBitCheckBox
        Left = 8
        Top = 120
        Caption = 'Total'
        Checked = True
        CheckedGlyph.Data = {
          424D3E0000000000000036000000280000000200000001000000010018000000
          000008000000000000000000000000000000000000000000FFFF00000000}
        State = cbChecked
      end
      object btnDelete: TGSpeedButton
        GlyphIndex = 47
        HintIndex = 3
      end
      object rbFirst: TKvRadioButton
        Caption = 'First'
      end
      object rbSecond: TKvRadioButton
        Caption = 'Second'
        Checked = True
      end
      object rgSendType: TKvRadioGroup
        Left = 8
        Top = 150
        Width = 210
        Height = 105
        ItemIndex = 1
        Columns = 2
        Items.Strings = (
          'Print'
          'Fax'
          'E-mail')
      end
    end
    object tsOption2: TTabSheet
      Caption = 'System'
      object edName: TKvDBEdit
        Left = 60
        Top = 8
        Caption = 'Name'
        LabelPosition = lpAbove
      end
    end
  end
end
)";

// Reads the expected text byte for byte; binary mode keeps line ends as they are stored. EXPECT_NE
// does not stop the function, so the root falls back to the current directory when the variable is
// missing. A file that cannot be opened gives an empty string, which then fails the comparison.
std::string Golden(const char* name) {
  const char* root = std::getenv("KV_SOURCE_DIR");
  EXPECT_NE(root, nullptr) << "KV_SOURCE_DIR is not set";
  std::ifstream in(std::string(root ? root : ".") + "/tests/fixtures/controls/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes its argument by value and strips the copy. Only the written text passes through here, so
// the stored file has to hold plain line feeds.
AnsiString WithoutCarriageReturns(AnsiString s) {
  std::erase(s, '\r');
  return s;
}

// A name that is not there and a component of another type both come back as null, and the failure
// is reported under the name asked for.
template <class T>
T* Find(TComponent* root, const char* name) {
  auto* c = dynamic_cast<T*>(root->FindComponent(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Reads the text once, checks the places and values that follow from it, then writes it out and
// reads that again. Places not given in the text show that the rules ran after loading: btnCode
// stands at 100 + 85 + 2 = 187 and takes the edit's height of 21 for both sides.
TEST_F(ControlsTest, AStoredFormTextWithTheControlsReadsAndWritesBack) {
  auto* f = Create<TControlsTextForm>(nullptr);
  ReadComponentFromText(f, kFormText);

  // Every control stands where its rules put it once the text is read.
  EXPECT_EQ(Find<TF2Button>(f, "btnCode")->BoundsRect(), Bounds(187, 8, 21, 21));
  EXPECT_EQ(Find<TF2Button>(f, "btnCode")->Glyph().Width(), 16);
  // The caption is 5 * 8 = 40 wide. Left is 100 + 60 + 6 = 166, top is 40 + 11 - 6 = 45.
  EXPECT_EQ(Find<TDBLabel>(f, "lblCount")->BoundsRect(), Bounds(166, 45, 40, 13)) << "right of spnCount, centred";
  auto* asset = Find<TKvBtnDBEdit>(f, "edAsset");
  // The button uses the stored spacing, 100 + 121 + 3 = 224. The label beside it uses the default
  // spacing of 4: 100 - 4 - 40 = 56.
  EXPECT_EQ(asset->F2Button()->BoundsRect(), Bounds(224, 80, 21, 21));
  EXPECT_EQ(asset->EditLabel()->BoundsRect(), Bounds(56, 84, 40, 13));
  EXPECT_EQ(asset->OnDialog.Code, TNotifyEvent::Of<&TControlsTextForm::edCodeDialog>(f).Code);
  // Above the edit the top is 8 - 4 - 13 = -9. Unlike TDBLabel, the label of an edit is not kept
  // at 0.
  EXPECT_EQ(Find<TKvDBEdit>(f, "edName")->EditLabel()->BoundsRect(), Bounds(60, -9, 32, 13));
  auto* total = Find<TBitCheckBox>(f, "chkTotal");
  EXPECT_TRUE(total->Checked());
  EXPECT_EQ(total->CheckedGlyph().Width(), 2);
  EXPECT_EQ(total->CheckedGlyph().Pixel(1, 0), clBlue);
  EXPECT_EQ(total->CheckedNumGlyphs(), 2);
  EXPECT_EQ(total->UncheckedGlyph().Width(), 19) << "the built-in picture, not stored";
  // The library has a picture for 47, so the number does not appear as a caption.
  EXPECT_EQ(Find<TGSpeedButton>(f, "btnDelete")->Caption(), "");
  EXPECT_FALSE(Find<TKvRadioButton>(f, "rbFirst")->Checked());
  EXPECT_TRUE(Find<TKvRadioButton>(f, "rbSecond")->Checked());
  EXPECT_EQ(Find<TKvSpinEdit>(f, "spnCount")->Value(), 3);
  auto* group = Find<TKvRadioGroup>(f, "rgSendType");
  // Stops here on a wrong count, as the lines below index the buttons.
  ASSERT_EQ(group->ButtonCount(), 3);
  EXPECT_EQ(group->ItemIndex(), 1) << "read before its items";
  EXPECT_TRUE(group->Buttons(1)->Checked());
  // Three items in two columns make two rows, so the third button opens the second column: 8 +
  // (210 - 10) / 2 = 108.
  EXPECT_EQ(group->Buttons(2)->Left(), 108);
  EXPECT_EQ(Find<TExtPageControl>(f, "pgOption")->PageCount(), 2);

  // Written back: the buttons of the group, the labels and lookup buttons of the
  // edits and the built-in pictures are no part of the text.
  AnsiString written = WriteComponentToText(f);
  EXPECT_EQ(WithoutCarriageReturns(written), Golden("controls_form.txt"));
  auto* again = Create<TControlsTextForm>(nullptr);
  ReadComponentFromText(again, written);
  // The second writing is compared with the first with its line ends untouched, so reading the
  // writer's own output must lose nothing.
  EXPECT_EQ(WriteComponentToText(again), written);
  // Both forms were created without an owner, so the test has to free them itself.
  again->Free();
  f->Free();
}

// An index that is too high when read is brought down to the last item, 5 to 1 with two items, and
// not dropped to -1. This can happen only once the items are there, since ItemIndex comes first in
// the text.
TEST_F(ControlsTest, AGroupsItemIndexReadBeyondItsItemsTakesTheLastItem) {
  auto* f = Create<TControlsTextForm>(nullptr);
  ReadComponentFromText(f, R"(object frmText: TControlsTextForm
  object rgKind: TKvRadioGroup
    ItemIndex = 5
    Items.Strings = (
      'A'
      'B')
  end
end
)");
  auto* group = Find<TKvRadioGroup>(f, "rgKind");
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_TRUE(group->Buttons(1)->Checked());
  f->Free();
}

}  // namespace
