// Language files applied to a form on every showing, the language controller,
// and keyed texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "localisation/lang_fixture.h"
#include "platform/classes/component_stream.h"
#include "platform/os/files.h"
#include "platform/os/temp_folders.h"
#include "ui/lang_controller.h"

namespace {

using ::testing::HasSubstr;

// Frees the form on every way out of a test, including a failed ASSERT. Tests declare it after the
// LangInstall, so the form is gone before the installation is.
struct ShownForm {
  TLocTestForm* f = Create<TLocTestForm>(nullptr);
  ~ShownForm() { f->Free(); }
};

// The base class's file is applied first and the derived one over it. Where both name a property
// the later value stays, and what only the base names is not touched again.
TEST(LanguageFiles, TheClassChainsFilesApplyOnShowingAndTheDerivedClassWins) {
  LangInstall lang;
  // The first name is the fixture to copy and the second the name it is installed under, which is
  // how later tests swap in a changed file.
  lang.Put("TKVForm.Lng", "TKVForm.Lng");
  lang.Put("TLocTestForm.Lng", "TLocTestForm.Lng");
  ShownForm s;
  EXPECT_EQ(s.f->lblTitle->Caption(), "Title");  // nothing before the showing
  s.f->Show();
  // The derived class's file wins where both set a property ...
  EXPECT_EQ(s.f->Caption(), GB("资产处分单"));
  EXPECT_EQ(s.f->lblTitle->Caption(), GB("处分单号"));
  // ... and the base's file sets what the derived one leaves alone.
  EXPECT_EQ(s.f->Hint(), GB("基础提示"));
  EXPECT_EQ(s.f->lblTitle->Hint(), GB("基础标题提示"));
  EXPECT_EQ(s.f->lblTitle->Font()->Name(), "Tahoma");
  EXPECT_EQ(s.f->memNotes->Lines()->Text(), "one\r\n\r\n" + GB("第三行") + "\r\n");
  EXPECT_EQ(s.f->cboKind->Items()->Count(), 3);
  EXPECT_EQ(s.f->cboKind->Items()->Get(2), GB("报废"));
  EXPECT_EQ(s.f->cboKind->ItemIndex(), 0);
  EXPECT_EQ(s.f->lvwAssets->Column(1)->Caption(), GB("资产名称"));
  EXPECT_EQ(s.f->lvwAssets->Items()->Item(0)->Caption(), GB("第一项"));
  // The last file of the chain stays open, as the form base leaves it.
  EXPECT_TRUE(s.f->LangController->Active());
  // The name left in the controller is that of the derived class, which confirms the order of the
  // chain.
  EXPECT_EQ(s.f->LangController->LangPackageName(), "TLocTestForm");
}

TEST(LanguageFiles, AChangedFileTakesEffectOnTheNextShowing) {
  LangInstall lang;
  lang.Put("TLocTestForm.Lng", "TLocTestForm.Lng");
  ShownForm s;
  s.f->Show();
  EXPECT_EQ(s.f->lblTitle->Caption(), GB("处分单号"));
  // Hiding first makes the next Show a new showing, which is when the files are applied again.
  s.f->Hide();
  lang.Put("TLocTestForm_changed.Lng", "TLocTestForm.Lng");
  s.f->Show();
  EXPECT_EQ(s.f->lblTitle->Caption(), GB("改过的标题"));
  // Also when the form's own file is applied alone, twice with the same name.
  lang.Put("TLocTestForm.Lng", "TLocTestForm.Lng");
  // Setting the same package name leaves an open document open, so a reread cannot rest on the
  // name having changed. This call has to bring in the new contents even so.
  s.f->ApplyFormLanguage(false);
  EXPECT_EQ(s.f->lblTitle->Caption(), GB("处分单号"));
  lang.Put("TLocTestForm_changed.Lng", "TLocTestForm.Lng");
  s.f->ApplyFormLanguage(false);
  EXPECT_EQ(s.f->lblTitle->Caption(), GB("改过的标题"));
}

// A folder without a matching file and no folder at all must behave alike: no exception, no open
// document and unchanged texts.
TEST(LanguageFiles, AFormWithoutFilesOrWithoutALanguageFolderKeepsItsTexts) {
  for (bool withFolder : {true, false}) {
    LangInstall lang({}, withFolder);
    ShownForm s;
    EXPECT_NO_THROW(s.f->Show());
    EXPECT_EQ(s.f->lblTitle->Caption(), "Title");
    EXPECT_FALSE(s.f->LangController->Active());
  }
}

TEST(LanguageFiles, AMalformedFileRaisesWithTheParsersReasonEveryShowing) {
  LangInstall lang;
  lang.Put("TKVForm.Lng", "TKVForm.Lng");
  lang.Put("Malformed.Lng", "TLocTestForm.Lng");
  // Loads the same file with the parser directly, so the expected message is the parser's own and
  // not a wording fixed in the test.
  XmlDocument probe;
  ASSERT_FALSE(probe.Load(lang.LangFolder() + "TLocTestForm.Lng"));
  const AnsiString reason = rtl::WideToAnsi(probe.ParseError().Reason);
  // An empty reason would let the comparison below pass for an exception without any message.
  ASSERT_FALSE(reason.empty());
  ShownForm s;
  // The second round shows that the error is neither remembered nor swallowed: each new showing
  // reads the file and raises again.
  for (int showing = 0; showing < 2; ++showing) {
    try {
      s.f->Show();
      ADD_FAILURE() << "the malformed file did not raise";
    } catch (const LanguageControllerError& e) {
      EXPECT_EQ(e.Message(), reason);
    }
    s.f->Hide();
    // The controller stays closed; the base's file was applied before.
    EXPECT_FALSE(s.f->LangController->Active());
    // The base's file comes earlier in the chain, so its texts are already in place when the
    // derived file fails, and they are not rolled back.
    EXPECT_EQ(s.f->lblTitle->Hint(), GB("基础标题提示"));
    EXPECT_EQ(s.f->lblTitle->Caption(), GB("基础标题"));
  }
  try {
    // After a failed opening the controller must raise here and not hand out a reader without a
    // document.
    s.f->LangController->GetReader();
    ADD_FAILURE() << "a closed controller gave a reader";
  } catch (const LanguageControllerError& e) {
    EXPECT_EQ(e.Message(), "No active LanguageController!");
  }
}

// ---- the controller

class Events {
 public:
  // Counters and not flags, because the tests check that an event did not come a second time.
  int beforeOpen = 0, afterOpen = 0, beforeClose = 0, afterClose = 0;
  std::vector<AnsiString> loaded;
  void BeforeOpen(TObject*) { ++beforeOpen; }
  void AfterOpen(TObject*) { ++afterOpen; }
  void BeforeClose(TObject*) { ++beforeClose; }
  void AfterClose(TObject*) { ++afterClose; }
  // Stores "component:element", so one comparison covers which components were loaded, from which
  // element and in what order.
  void BeforeLoad(TComponent* c, const XmlNode& node) { loaded.push_back(c->Name() + ":" + rtl::WideToAnsi(node.NodeName())); }
};

TEST(LanguageController, OpensOnceClosesOnAnotherNameAndTellsItsEvents) {
  LangInstall lang;
  lang.Put("TLocTestForm.Lng", "TLocTestForm.Lng");
  lang.Put("TKVForm.Lng", "TKVForm.Lng");
  auto* c = Create<TKvLangController>(nullptr);
  Events ev;
  c->BeforeOpen = TNotifyEvent::Of<&Events::BeforeOpen>(&ev);
  c->AfterOpen = TNotifyEvent::Of<&Events::AfterOpen>(&ev);
  c->BeforeClose = TNotifyEvent::Of<&Events::BeforeClose>(&ev);
  c->AfterClose = TNotifyEvent::Of<&Events::AfterClose>(&ev);
  c->SetLangPackageName("TLocTestForm");
  EXPECT_THAT(c->FileName(), ::testing::EndsWith("\\MultiLanguage\\CHS\\TLocTestForm.Lng"));
  EXPECT_TRUE(os::FileExists(c->FileName()));
  c->SetActive(true);
  // Activating an open controller does nothing, which is why AfterOpen has come only once.
  c->SetActive(true);
  EXPECT_TRUE(c->Active());
  EXPECT_EQ(ev.afterOpen, 1);
  c->SetLangPackageName("TLocTestForm");  // the same name keeps the document open
  EXPECT_TRUE(c->Active());
  EXPECT_EQ(ev.beforeClose, 0);
  // Another name closes the open document at once, with both closing events, but does not open the
  // new one.
  c->SetLangPackageName("TKVForm");
  EXPECT_FALSE(c->Active());
  EXPECT_EQ(ev.beforeClose, 1);
  EXPECT_EQ(ev.afterClose, 1);
  c->SetFileName("");
  try {
    c->SetActive(true);
    ADD_FAILURE();
  } catch (const LanguageControllerError& e) {
    EXPECT_EQ(e.Message(), "Cannot Find File !");
  }
  // One call for the opening that worked, none for the repeated activation and one for the failed
  // attempt. BeforeOpen therefore comes before the check for the file.
  EXPECT_EQ(ev.beforeOpen, 2);
  c->Free();
}

TEST(LanguageController, ActiveReadFromAResourceOpensWhenTheResourceIsRead) {
  LangInstall lang;
  lang.Put("TLocTestForm.Lng", "TLocTestForm.Lng");
  auto* c = Create<TKvLangController>(nullptr);
  // Active stands before the package name here. Opening as soon as it is read would find no file
  // name yet, so the opening has to wait until the whole component is read.
  ReadComponentFromText(c, "object LangCtl: TKvLangController\n  Active = True\n  LangPackageName = 'TLocTestForm'\nend\n");
  EXPECT_TRUE(c->Active());
  EXPECT_NE(c->GetReader(), nullptr);
  c->Free();
}

TEST(LanguageController, ExcludedComponentsKeepTheirTextsAndChangesReachTheOpenReader) {
  LangInstall lang;
  lang.Write("TLocTestForm.Lng",
             "<TLocTestForm Caption='form'><lblTitle Caption='label'/><lblOwned Caption='owned'/>"
             "<memNotes Lines_0='memo'/><Ghost Caption='nobody'/></TLocTestForm>");
  ShownForm s;
  auto* owned = Create<TLabel>(s.f->lblTitle);  // owned by the label, not by the form
  owned->SetName("lblOwned");
  TKvLangController* c = s.f->LangController;
  Events ev;
  c->BeforeLoadComponent = TLoadComponentEvent::Of<&Events::BeforeLoad>(&ev);
  TStringList names;
  // Blanks around the name and its letter case do not matter: this still excludes lblTitle.
  names.Add("  LBLTITLE ");
  c->SetExcludeControls(&names);
  c->SetLangPackageName("TLocTestForm");
  c->SetActive(true);
  c->GetReader()->Read(s.f);
  EXPECT_EQ(s.f->lblTitle->Caption(), "Title");
  // Excluding a component does not exclude what it owns; the reader still goes down to the label
  // inside.
  EXPECT_EQ(owned->Caption(), "owned");
  EXPECT_EQ(s.f->memNotes->Lines()->Get(0), "memo");
  EXPECT_EQ(s.f->Caption(), "form");
  // The form takes its root element; no component is named Ghost.
  EXPECT_EQ(ev.loaded, (std::vector<AnsiString>{s.f->Name() + ":TLocTestForm", "lblOwned:lblOwned", "memNotes:memNotes"}));
  // A change of the list reaches the reader that is open.
  c->ExcludeControls()->Clear();
  c->GetReader()->Read(s.f);
  EXPECT_EQ(s.f->lblTitle->Caption(), "label");
}

// ---- keyed texts

TEST(KeyedTexts, ComeFromTheClassFileOrTheDefault) {
  LangInstall lang;
  lang.Put("TLocTestForm.Lng", "TLocTestForm.Lng");
  // Broken on purpose: a keyed text falls back to the default here, while showing a form with such
  // a file raises.
  lang.Put("Malformed.Lng", "TBroken.Lng");
  struct Case {
    const char* className;
    const char* key;
    AnsiString expected;
  };
  // An existing but empty Msg is an answer and gives "", while a missing Msg or element gives the
  // default. The key with both kinds of quote would break a query that simply pasted it in.
  const Case cases[] = {
      {"TLocTestForm", "sHello", GB("你好，%s")},
      {"TLocTestForm", "sNoMsg", "default"},  // an element without Msg
      {"TLocTestForm", "sEmpty", ""},         // an empty Msg is empty text
      {"TLocTestForm", "sMissing", "default"},
      {"TLocTestForm", "s'x\"y", "default"},  // quotes in a key stay a name
      {"TNoFile", "sHello", "default"},
      {"TBroken", "sHello", "default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetLangMessage(false, c.className, c.key, "default"), c.expected) << c.className << " " << c.key;
  EXPECT_EQ(GetLangMessageFmt(false, "TLocTestForm", "sHello", "x", {Variant("A1")}), GB("你好，") + "A1");
  // The text holds a %s and no value is given, so formatting raises and does not leave the
  // placeholder standing.
  EXPECT_THROW(GetLangMessageFmt(false, "TLocTestForm", "sHello", "x", {}), EConvertError);
}

TEST(KeyedTexts, AFileInTheLanguageEncodingIsRead) {
  LangInstall lang;
  // The bytes are GB2312 and the declaration says so. Without it an XML parser would take them for
  // UTF-8, and they are not valid as such.
  lang.Write("TGbForm.Lng", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<TGbForm><sText Msg=\"" +
                                GB("资产") + "\"/></TGbForm>");
  EXPECT_EQ(GetLangMessage(false, "TGbForm", "sText", "default"), GB("资产"));
}

TEST(KeyedTexts, WithoutALanguageFolderNoFileIsRead) {
  // A code page without a language name gives no folder; a file in the
  // current folder is not taken instead.
  HostInstallOptions o;
  o.uiCodePage = "1252";
  LangInstall lang(o);
  EXPECT_EQ(CodePageToLangName("1252"), "");
  EXPECT_EQ(GetClientLangFolder(), "");
  os::TPrivateTempFolder cwd;
  // Puts a real file where a bare relative name would find it. If the empty folder name were
  // simply joined with the file name, this file would be read.
  std::filesystem::copy_file(LangFixture("TLocTestForm.Lng"), cwd.Path() + "/TLocTestForm.Lng");
  auto old = std::filesystem::current_path();
  // The current folder belongs to the whole process. It is set back before the checks and before
  // the temporary folder is removed.
  std::filesystem::current_path(cwd.Path());
  AnsiString text = GetLangMessage(false, "TLocTestForm", "sHello", "default");
  auto* c = Create<TKvLangController>(nullptr);
  c->SetLangPackageName("TLocTestForm");
  // Taken before the controller is freed, so that the check can wait until the current folder is
  // restored.
  AnsiString fileName = c->FileName();
  c->Free();
  std::filesystem::current_path(old);
  EXPECT_EQ(text, "default");
  EXPECT_EQ(fileName, "");
}

TEST(KeyedTexts, TheFormConvertsOnlyTheDefault) {
  HostInstallOptions o;
  o.uiCodePage = "950";
  LangInstall lang(o);
  lang.Write("TLocTestForm.Lng", "<TLocTestForm><sFile Msg='资产'/></TLocTestForm>");
  ShownForm s;
  ASSERT_EQ(s.f->GetUIMode(), 2);
  // The expected BIG5 text is computed by the run-time library, apart from the form's own
  // translator.
  const AnsiString big5 = rtl::ConvertGB2312ToBig5(GB("资产"), "?");
  EXPECT_EQ(s.f->LangText("TLocTestForm", "sMissing", GB("资产")), big5);
  // The last argument turns off the conversion of the default, for callers whose text must not be
  // converted.
  EXPECT_EQ(s.f->LangText("TLocTestForm", "sMissing", GB("资产"), false), GB("资产"));
  EXPECT_EQ(s.f->LangText("TLocTestForm", "sFile", "x"), GB("资产"));  // the file's text as it stands
}

}  // namespace
