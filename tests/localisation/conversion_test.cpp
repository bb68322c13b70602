// The code converter: the language library, form conversion under the
// interface modes, value conversion, message dialogs, and a missing library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "localisation/lang_fixture.h"
#include "platform/forms/driver.h"
#include "platform/forms/menus.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/select_panel.h"

namespace {

using ::testing::HasSubstr;

// Turns a UTF-8 literal into BIG5 bytes, so that the expected texts stay readable in the source.
AnsiString Big5(const char* utf8) { return rtl::FromUtf8(utf8, rtl::CP_BIG5); }

// The interface and database code pages, together with the system one, decide the conversion
// modes. In these tests 950 over a 936 database gives mode 2, while 936 gives mode 4 on a 950
// system and mode 0 on a 936 one.
HostInstallOptions Interface(const char* ui, const char* db = "936") {
  HostInstallOptions o;
  o.uiCodePage = ui;
  o.dbCodePage = db;
  return o;
}

// The system code page for one test.
class SystemCodePage {
 public:
  // The old page is saved in the initialiser, before the body changes it. The destructor then
  // restores it even when an ASSERT leaves the test early.
  explicit SystemCodePage(int cp) : old_(rtl::SystemCodePage()) { rtl::SetSystemCodePage(cp); }
  ~SystemCodePage() { rtl::SetSystemCodePage(old_); }

 private:
  int old_;
};

// A two-byte character has to become two bytes and a single byte one byte. The size checks below
// hold the library to that, also where a character has no counterpart.
TEST(LanguageLibrary, ConvertsCharacterByCharacterAndKeepsTheByteLength) {
  TestInstall install(Interface("950"));
  TTranslator t(install.Folder() + "/host/");
  EXPECT_EQ(t.ToBIG5(GB("资产处分单 No.1")), Big5("資產處分單 No.1"));
  EXPECT_EQ(t.ToGB(Big5("資產處分單 No.1")), GB("资产处分单 No.1"));
  EXPECT_EQ(t.ToBIG5(""), "");
  // Without counterpart: the target's full-width question mark, two bytes;
  // a byte that starts no character: "?".
  struct Case {
    const char* what;
    // An empty expected text means that this direction is not checked for the row.
    AnsiString in, big5, gb;
  };
  // In the first row three characters of two bytes give 2 + 2 + 2 bytes, with A1 48 standing in
  // for the middle one. In the last row only the stray byte turns into "?" and the "1" after it
  // survives. Its literal is split because "\xB01" would be read as one escape.
  const Case cases[] = {
      {"GB2312 character without BIG5 counterpart", GB("资々产"), Big5("資") + "\xA1\x48" + Big5("產"), ""},
      {"BIG5 character without GB2312 counterpart", Big5("公瓩"), "", GB("公") + "\xA3\xBF"},
      {"a lead byte at the end", GB("资") + "\xB0", Big5("資") + "?", ""},
      {"a lead byte before ASCII", "\xB0" "1", "?1", "?1"},
  };
  for (const Case& c : cases) {
    if (!c.big5.empty()) {
      EXPECT_EQ(t.ToBIG5(c.in), c.big5) << c.what;
      EXPECT_EQ(t.ToBIG5(c.in).size(), c.in.size()) << c.what;
    }
    if (!c.gb.empty()) {
      EXPECT_EQ(t.ToGB(c.in), c.gb) << c.what;
      EXPECT_EQ(t.ToGB(c.in).size(), c.in.size()) << c.what;
    }
  }
}

TEST(LanguageLibrary, AMissingLibraryOrEntryKeepsTheFormFromBeingCreated) {
  TestInstall install(Interface("950"));
  const std::string lib = install.Folder() + "/host/C_KVBIN/Kvlanguage.so";
  // With the library gone, the converter must fail on its own, and so must a form, whose creation
  // depends on it.
  std::filesystem::remove(lib);
  try {
    Create<TCodeConverter>(nullptr);
    ADD_FAILURE() << "no library, yet a converter";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Load Library Kvlanguage.so Error!");
  }
  try {
    Create<TLocTestForm>(nullptr);
    ADD_FAILURE() << "no library, yet a form";
  } catch (const Exception& e) {
    EXPECT_THAT(e.Message(), HasSubstr("Load Library Kvlanguage.so Error!"));
  }
  // A library of that name without the two entries.
  std::filesystem::copy_file(TestInstall::BinDir() + "/KVBmpToFile.so", lib);
  try {
    Create<TCodeConverter>(nullptr);
    ADD_FAILURE() << "no entries, yet a converter";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Get Library Procedure Address Error!");
  }
}

TEST(LanguageLibrary, OnlyAConvertingInterfaceLoadsIt) {
  // A BIG5 database under a GB2312 interface has UIDBMode 1 but no translator.
  TestInstall install(Interface("936", "950"));
  // Removing the library makes any attempt to load it raise, so a successful creation shows that
  // none was made.
  std::filesystem::remove(install.Folder() + "/host/C_KVBIN/Kvlanguage.so");
  auto* c = Create<TCodeConverter>(nullptr);
  EXPECT_EQ(c->UIMode(), 0);
  EXPECT_EQ(c->UIDBMode(), 1);
  EXPECT_EQ(c->Translator(), nullptr);
  // Without a translator values pass through in either direction, even though UIDBMode is not 0.
  EXPECT_EQ(c->DBToUI(Variant(Big5("資產"))), Variant(Big5("資產")));
  EXPECT_EQ(c->UIToDB(Variant(GB("资产"))), Variant(GB("资产")));
  EXPECT_EQ(c->StrToBIG5(GB("资产")), GB("资产"));
  c->Free();
}

// ---- forms

struct ConvertedForm {
  // Members are initialised in the order of declaration, so the form has to stay first: the others
  // take it as their owner.
  TLocTestForm* f = Create<TLocTestForm>(nullptr);
  TButton* btn = Create<TButton>(f);
  TEdit* edt = Create<TEdit>(f);
  TComboBox* cboEmpty = Create<TComboBox>(f);
  TComboBox* cboSimple = Create<TComboBox>(f);
  TListBox* lst = Create<TListBox>(f);
  TPopupMenu* menu = Create<TPopupMenu>(f);
  TMenuItem* item = Create<TMenuItem>(f);
  TSelectPanel* panel = Create<TSelectPanel>(f);

  // Fills the texts with GB2312 before any conversion, so that each test can compare what was
  // converted with what was left alone.
  ConvertedForm() {
    f->SetCaption(GB("资产"));
    f->lblTitle->SetCaption(GB("处分单"));
    btn->SetCaption(GB("打印"));
    btn->SetHint(GB("打印凭证"));
    edt->SetText(GB("输入"));
    f->memNotes->Lines()->SetText(GB("第一行") + "\r\n" + GB("第二行"));
    f->cboKind->Items()->SetText(GB("出售") + "\r\n" + GB("报废"));
    // A selection other than the first shows whether it survives the change of style; cboEmpty is
    // left without one for contrast.
    f->cboKind->SetItemIndex(1);
    cboEmpty->Items()->Add(GB("出售"));
    cboSimple->SetStyle(csSimple);
    lst->Items()->Add(GB("出售"));
    item->SetCaption(GB("预览"));
    menu->Items()->Add(item);
    f->lvwAssets->Items()->Item(0)->SubItems()->Add(GB("名称"));
    f->lvwAssets->Items()->Item(0)->SubItems()->Add(GB("多余"));  // beyond the columns: stays
    panel->SetCaption(GB("资产编号"));
    TStringList words;
    words.Add(GB("从"));
    panel->SetBeginWords(words);
    // The same list is reused for the final words. The tests still expect the first text among the
    // begin words, so the panel has to keep its own copy.
    words.Put(0, GB("到"));
    panel->SetFinalWords(words);
    panel->SetHintWord(GB("范围"));
    panel->ChildHints()->Add(GB("选择"));
    panel->ValueList->Columns()->Add()->SetCaption(GB("编号"));
    panel->ValueList->Items()->Add()->SetCaption(GB("资产"));
  }
  // Freeing the form takes the components it owns with it. The tests declare this after the
  // TestInstall, so the form goes while the installation still stands.
  ~ConvertedForm() { f->Free(); }
};

TEST(FormConversion, ABig5InterfaceShowsBig5TextsAndFonts) {
  TestInstall install(Interface("950"));
  ConvertedForm s;
  TLocTestForm* f = s.f;
  // The later checks mean nothing in another mode, so the test stops here if the setup did not
  // give mode 2.
  ASSERT_EQ(f->GetUIMode(), 2);
  ASSERT_NE(f->GetTranslator(), nullptr);
  // Taken before the conversion, because the counter is compared as a difference and its starting
  // value depends on what ran earlier.
  const int hintChanges = Application->ShowHintChanges();
  const bool showHint = Application->ShowHint();
  f->ConvertFormOnce();
  f->ConvertFormOnce();  // converts once
  EXPECT_EQ(f->lblTitle->Caption(), Big5("處分單"));
  EXPECT_EQ(s.btn->Caption(), Big5("打印"));
  EXPECT_EQ(s.btn->Hint(), Big5("打印憑證"));
  EXPECT_EQ(s.edt->Text(), GB("输入"));  // Text is not converted
  // Reading the lines back ends the last one with a line break too, though the text that was set
  // had none there.
  EXPECT_EQ(f->memNotes->Lines()->Text(), Big5("第一行") + "\r\n" + Big5("第二行") + "\r\n");
  EXPECT_EQ(f->cboKind->Items()->Get(1), Big5("報廢"));
  EXPECT_EQ(f->cboKind->Style(), csOwnerDrawFixed);
  EXPECT_EQ(f->cboKind->ItemIndex(), 1);
  EXPECT_EQ(s.cboEmpty->ItemIndex(), 0);  // nothing chosen: the first item
  EXPECT_EQ(s.cboSimple->Style(), csSimple);
  EXPECT_EQ(s.lst->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(s.lst->Items()->Get(0), Big5("出售"));
  EXPECT_TRUE(s.menu->OwnerDraw());
  EXPECT_EQ(s.item->Caption(), Big5("預覽"));
  EXPECT_EQ(f->lvwAssets->Items()->Item(0)->SubItems()->Get(0), Big5("名稱"));
  EXPECT_EQ(f->lvwAssets->Items()->Item(0)->SubItems()->Get(1), GB("多余"));
  EXPECT_EQ(s.panel->Caption(), Big5("資產編號"));
  EXPECT_EQ(s.panel->BeginWords()->Get(0), Big5("從"));
  EXPECT_EQ(s.panel->FinalWords()->Get(0), Big5("到"));
  EXPECT_EQ(s.panel->HintWord(), Big5("範圍"));
  // The fixture's hint is the last one, so it is read from the end, whatever the list held before.
  EXPECT_EQ(s.panel->ChildHints()->Get(s.panel->ChildHints()->Count() - 1), Big5("選擇"));
  EXPECT_EQ(s.panel->ValueList->Column(0)->Caption(), Big5("編號"));
  EXPECT_EQ(s.panel->ValueList->Items()->Item(0)->Caption(), Big5("資產"));
  // The system code page is 936: the form's caption stays.
  EXPECT_EQ(f->Caption(), GB("资产"));
  // The hint font belongs to the screen and not to the form, so converting a form reaches beyond
  // it. 136 is the Windows character set number for BIG5.
  for (TFont* font : {f->lblTitle->Font(), s.btn->Font(), Screen->HintFont()}) {
    EXPECT_EQ(font->Name(), "SimSun");
    EXPECT_EQ(font->Charset(), 136);
  }
  EXPECT_EQ(Application->ShowHint(), showHint);
  // The hint setting ends where it began but is changed twice on the way. A second conversion
  // would raise the difference above 2.
  EXPECT_EQ(Application->ShowHintChanges(), hintChanges + 2);
}

TEST(FormConversion, AGB2312InterfaceOnABig5SystemKeepsTextsButDrawsLists) {
  // Must come before the form is created, because mode 4 depends on the system page. Being
  // declared first, it is also undone last, after the form and the installation are gone.
  SystemCodePage big5(950);
  TestInstall install(Interface("936"));
  ConvertedForm s;
  TLocTestForm* f = s.f;
  ASSERT_EQ(f->GetUIMode(), 4);
  f->ConvertFormOnce();
  EXPECT_EQ(f->Caption(), Big5("資產"));  // the window caption for the BIG5 system
  EXPECT_EQ(f->lblTitle->Caption(), GB("处分单"));
  EXPECT_EQ(s.panel->HintWord(), GB("范围"));
  // The style differs from mode 2, which gives csOwnerDrawFixed, although the selection is kept in
  // both.
  EXPECT_EQ(f->cboKind->Style(), csOwnerDrawVariable);
  EXPECT_EQ(f->cboKind->ItemIndex(), 1);
  EXPECT_EQ(s.lst->Style(), lbOwnerDrawFixed);
  EXPECT_TRUE(s.menu->OwnerDraw());
  EXPECT_EQ(f->lblTitle->Font()->Name(), "SimSun");
  // 134 is the Windows character set number for GB2312, which fits the unconverted texts.
  EXPECT_EQ(f->lblTitle->Font()->Charset(), 134);
}

TEST(FormConversion, NoConvertingInterfaceChangesNothing) {
  // One page equals the system's 936 and the other is not Chinese. In both cases texts, list style
  // and menu must stay as the fixture left them.
  for (const char* ui : {"936", "437"}) {
    TestInstall install(Interface(ui));
    ConvertedForm s;
    s.f->ConvertFormOnce();
    EXPECT_EQ(s.f->lblTitle->Caption(), GB("处分单")) << ui;
    EXPECT_EQ(s.f->cboKind->Style(), csDropDown) << ui;
    EXPECT_FALSE(s.menu->OwnerDraw()) << ui;
  }
}

// ---- values

TEST(ValueConversion, DatabaseTextsToTheInterfaceAndBackThroughNestedArrays) {
  TestInstall install(Interface("950"));  // UIDBMode 2: GB2312 database, BIG5 interface
  auto* c = Create<TCodeConverter>(nullptr);
  ASSERT_EQ(c->UIDBMode(), 2);
  Variant row = Variant::ArrayOf({Variant(GB("资产")), Variant(12), Variant(), Variant::Null(),
                                  Variant::ArrayOf({Variant(GB("出售")), Variant(GB("报废"))})});
  Variant ui = c->DBToUI(row);
  EXPECT_EQ(ui[0], Variant(Big5("資產")));
  EXPECT_EQ(ui[1], Variant("12"));  // numbers come back as text
  EXPECT_EQ(ui[2], Variant(""));    // Empty becomes empty text
  EXPECT_TRUE(ui[3].IsNull());
  EXPECT_EQ(ui[4][1], Variant(Big5("報廢")));
  // Going back restores the GB2312 text at every depth, but not the types: the 12 that became "12"
  // is not checked for that reason.
  EXPECT_EQ(c->UIToDB(ui)[4][0], Variant(GB("出售")));
  EXPECT_EQ(c->UIToDB(ui)[0], Variant(GB("资产")));
  EXPECT_EQ(row[0], Variant(GB("资产")));  // the original stays

  Variant grid = Variant::CreateArray2(0, 1, 0, 1);
  grid.At(0, 0) = Variant(GB("资产"));
  grid.At(1, 1) = Variant::ArrayOf({Variant(GB("出售"))});
  Variant g = c->DBToUI(grid);
  EXPECT_EQ(g.At(0, 0), Variant(Big5("資產")));
  // Grids follow other rules than rows: an Empty element of a row becomes "", while an Empty cell
  // stays Empty. Nested arrays are converted in both.
  EXPECT_TRUE(g.At(0, 1).IsEmpty());  // Empty cells stay
  EXPECT_EQ(g.At(1, 1)[0], Variant(Big5("出售")));

  EXPECT_EQ(c->ToUI(Variant(12)), Variant("12"));
  EXPECT_TRUE(c->ToUI(Variant::Null()).IsNull());
  // Modes 0 and 4 hand the value back as it is, with numbers still numbers.
  EXPECT_EQ(c->ConvertVariant(0, Variant(GB("资产"))), Variant(GB("资产")));
  EXPECT_EQ(c->ConvertVariant(4, row), row);
  EXPECT_EQ(c->FromUI(Variant(Big5("資產"))), Variant(GB("资产")));
  c->Free();
}

TEST(ValueConversion, FromTheInterfaceNeverFails) {
  TestInstall install(Interface("950"));
  auto* c = Create<TCodeConverter>(nullptr);
  // A dispatch object has no text form: ToUI lets the failure through, UIToDB gives the value back.
  Variant v = Variant::ArrayOf({Variant(GB("资产")), Variant(DispatchPtr())});
  EXPECT_ANY_THROW(c->ToUI(v));
  // The whole input comes back, including the first text, and not an array converted up to the
  // element that failed.
  EXPECT_EQ(c->UIToDB(v), v);
  EXPECT_EQ(c->FromUI(v), v);
  c->Free();
}

// ---- message dialogs

TEST(MessageDialogs, CaptionedLikeTheOwnerInTheInterfaceFont) {
  TestInstall install(Interface("950"));
  ConvertedForm s;
  s.f->SetCaption("Owner");
  // Minimised on purpose, so that the last check can show that opening a dialog restores the
  // owner.
  s.f->SetWindowState(wsMinimized);
  DefaultDriver().ClearRecord();
  // An empty message opens no dialog and returns 0, so the driver records nothing.
  EXPECT_EQ(s.f->ConvMessageDlg("", mtWarning, {mbOK}), 0);
  EXPECT_TRUE(DefaultDriver().Record().empty());
  EXPECT_EQ(s.f->ConvMessageDlg(Big5("資產"), mtConfirmation, mbOKCancel), mrOk);
  ASSERT_EQ(DefaultDriver().Record().size(), 1u);
  const TDriverRecord& r = DefaultDriver().Record()[0];
  EXPECT_EQ(r.caption, "Owner");
  EXPECT_EQ(r.text, Big5("資產") + "      ");  // the system code page is 936
  EXPECT_EQ(r.dlgType, "mtConfirmation");
  EXPECT_EQ(s.f->WindowState(), wsNormal);
}

TEST(MessageDialogs, SixBlanksFollowTheTextWhenACodePageIs936) {
  struct Case {
    int system;
    const char* ui;
    bool blanks;
  };
  // The third case has a 950 system with a 936 interface and still gets the blanks: one of the two
  // pages being 936 is enough.
  for (const Case& c : {Case{936, "936", true}, Case{950, "950", false}, Case{950, "936", true}}) {
    SystemCodePage cp(c.system);
    TestInstall install(Interface(c.ui));
    ConvertedForm s;
    // Cleared in each round, so that the size check below counts the dialog of this case alone.
    DefaultDriver().ClearRecord();
    s.f->ConvMessageDlg("text", mtInformation, {mbOK});
    ASSERT_EQ(DefaultDriver().Record().size(), 1u);
    EXPECT_EQ(DefaultDriver().Record()[0].text, c.blanks ? "text      " : "text") << c.system << " " << c.ui;
  }
}

}  // namespace
