// Stored layouts on the real application server: the text stored under the
// traditional Chinese interface and read back, versions and their lock,
// refusals and failures that keep the layout in a local backup, what a stored
// layout may create and bind, and the component names of stored texts.
#include "layoutdesign/layout_fixture.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "platform/graphics/charsets.h"
#include "platform/report/bands.h"
#include "platform/report/labels.h"
#include "platform/rtl/codepage.h"

namespace {

bool Holds(const AnsiString& text, const AnsiString& part) { return text.find(part) != AnsiString::npos; }

// A label added to the band as the report extension adds one.
TQRLabel* AddLabel(TfrmVRBaseFmt* f, const AnsiString& caption) {
  // The form is the owner, which is what lets FindComponent find the label by name later.
  auto* label = Create<TQRLabel>(f);
  label->SetName("ExLbl1");
  label->SetParent(dynamic_cast<TWinControl*>(f->FindComponent("QRBand1")));
  label->SetBounds(200, 8, 100, 13);
  label->SetCaption(caption);
  // Listed by hand because the label is built here and not by the extension. The list decides
  // which headers MarkAddedComponents turns into "object".
  f->AddedComponents->Add("ExLbl1");
  return label;
}

void Save(TfrmVRBaseFmt* f, const AnsiString& name) {
  // Raised first, so a false flag afterwards can only come from the save itself.
  f->SavedFlag = true;
  f->SaveLayoutToDatabase(f, f->LayoutKey(name), name);
}

TEST_F(TraditionalLayoutTest, ALayoutIsStoredInGB2312AndShownInBIG5) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  // The cases below rest on this mode: captions on the form are BIG5 while the stored text is
  // GB2312.
  ASSERT_EQ(f->UIMode, 2);
  f->Title()->SetCaption(Big5("處分單"));
  // The GB2312 words are turned into what the interface shows, so the label starts with the same
  // kind of bytes as a caption typed by a user.
  const AnsiString typed = VarToStr(f->ToDisplayText(Variant(GB("新建标签"))));
  TQRLabel* added = AddLabel(f, typed);
  EXPECT_EQ(added->Font()->Charset(), CHINESEBIG5_CHARSET);  // the interface font of its band
  Save(f, "T1");
  EXPECT_TRUE(f->SavedFlag);

  AnsiString version, text;
  ASSERT_TRUE(Stored("T1", version, text));
  EXPECT_EQ(version, "1");
  // The traditional caption typed above must arrive as the simplified words, so the characters are
  // converted and not merely the bytes relabelled.
  EXPECT_TRUE(Holds(text, "Caption = '" + GB("处分单") + "'")) << text;
  EXPECT_TRUE(Holds(text, "Caption = '" + GB("新建标签") + "'"));
  EXPECT_TRUE(Holds(text, "Font.Charset = GB2312_CHARSET"));
  // Neither the charset name nor the BIG5 bytes may remain, or a reader under another interface
  // would get a text of mixed encodings.
  EXPECT_FALSE(Holds(text, "CHINESEBIG5_CHARSET"));
  EXPECT_FALSE(Holds(text, Big5("處分單")));
  EXPECT_TRUE(Holds(text, "object ExLbl1: TQRLabel"));
  // Lines are stored trimmed.
  EXPECT_FALSE(Holds(text, "\r\n "));
  // What the interface itself converts is no change of the layout: the
  // capital words and the fonts of the compiled layout are not stored.
  EXPECT_FALSE(Holds(text, "memoChCapital"));
  // The data text was not touched, and a stored layout holds differences from the compiled one, so
  // it has no entry.
  EXPECT_FALSE(Holds(text, "inherited qrdbCode"));

  // A second form reads the stored text, so the checks below cover the way back from GB2312 to
  // BIG5 and not the state left in f.
  TfrmFxmLayoutFmt* g = NewFormatForm("T1");
  EXPECT_EQ(g->Title()->Caption(), Big5("處分單"));
  auto* back = dynamic_cast<TQRLabel*>(g->FindComponent("ExLbl1"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Caption(), typed);
  EXPECT_EQ(back->Font()->Charset(), CHINESEBIG5_CHARSET);
  // Reading must also refill the list of added components, since the next save depends on it to
  // write the label as a new object.
  EXPECT_GE(g->AddedComponents->IndexOf("ExLbl1"), 0);
  EXPECT_FALSE(g->Visible());
}

TEST_F(LayoutTest, ALayoutReadUnderTheSimplifiedInterfaceKeepsItsCharacterSet) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  TQRLabel* added = AddLabel(f, GB("新建标签"));
  // Set explicitly, so the later check compares a known charset and not whatever default the label
  // got.
  added->Font()->SetCharset(GB2312_CHARSET);
  Save(f, "T1");
  TfrmFxmLayoutFmt* g = NewFormatForm("T1");
  auto* back = dynamic_cast<TQRLabel*>(g->FindComponent("ExLbl1"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Caption(), GB("新建标签"));
  EXPECT_EQ(back->Font()->Charset(), GB2312_CHARSET);
}

TEST_F(LayoutTest, SavingAStoredLayoutLocksTheVersionReadAndStoresTheNextOne) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  // The first save makes the row that the loop then replaces. The recorder goes in afterwards, so
  // it holds only the calls of the replacements.
  Save(f, "T1");
  auto server = RecordServer();
  struct Case {
    const char* stored;
    int lockedWith;
    const char* next;
  };
  // A stored "41" is locked as 41 and followed by "42". "999" and "abc" both lock with 0 and
  // restart at "1", so the count never gives a fourth digit and a text that is no number does not
  // stop the save.
  for (const Case& c : {Case{"1", 1, "2"}, Case{"41", 41, "42"}, Case{"999", 0, "1"}, Case{"abc", 0, "1"}}) {
    SetStoredVersion("T1", c.stored);
    // Moving the title by one makes each saved text differ, so the Left check at the end of the
    // pass cannot be met by an earlier pass's text.
    f->Title()->SetLeft(f->Title()->Left() + 1);
    // The question about replacing gets no queued answer, and the save goes through all the same.
    Save(f, "T1");
    EXPECT_TRUE(f->SavedFlag) << c.stored;
    const TServerRecorder::Call* lock = server->Last("RunUpdFlagSQL");
    ASSERT_NE(lock, nullptr);
    const Variant& p = lock->args[0];
    EXPECT_EQ(p[0].AsInteger(), c.lockedWith) << c.stored;
    // The lock carries the number and also the text exactly as stored. For "abc" these are 0 and
    // "abc", so the row can still be matched by what it really holds.
    EXPECT_EQ(VarToStr(p[1]), c.stored);
    EXPECT_EQ(VarToStr(p[2]), "TfrmFxmLayoutFmt");
    EXPECT_EQ(VarToStr(p[3]), "T1");
    const Variant& write = server->Last("RunInsUpdSQL")->args[2];
    // True asks for a replacement; the insert case below expects false. The parameter order
    // differs too: here the new version sits at 3, ahead of class and name.
    EXPECT_TRUE(server->Last("RunInsUpdSQL")->args[0].AsBoolean());
    EXPECT_EQ(VarToStr(write[0]), "QVTest60");
    EXPECT_EQ(VarToStr(write[1]), "796");
    // A replacement leaves this place empty, where an insert puts the user's group.
    EXPECT_EQ(VarToStr(write[2]), "");
    EXPECT_EQ(VarToStr(write[3]), c.next);
    EXPECT_EQ(VarToStr(write[4]), "TfrmFxmLayoutFmt");
    EXPECT_EQ(VarToStr(write[5]), "T1");
    EXPECT_EQ(VarToStr(write[6]), "");  // no FormatConditionSpec
    AnsiString version, text;
    ASSERT_TRUE(Stored("T1", version, text));
    EXPECT_EQ(version, c.next);
    EXPECT_TRUE(Holds(text, "Left = " + rtl::IntToStr(f->Title()->Left())));
  }
  // The question before each replacement named the layout.
  EXPECT_EQ(Messages().back(), GB("该格式档[T1]已经存在，你是否想要继续保存呢?"));
}

TEST_F(LayoutTest, AnInsertCarriesTheUsersGroupAndListsTheNewFormat) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  auto server = RecordServer();
  Save(f, "T2");
  const TServerRecorder::Call* write = server->Last("RunInsUpdSQL");
  ASSERT_NE(write, nullptr);
  // With no row under this name the call is an insert. It carries no version, so class and name
  // sit at 3 and 4, one place earlier than in a replacement.
  EXPECT_FALSE(write->args[0].AsBoolean());
  const Variant& p = write->args[2];
  EXPECT_EQ(VarToStr(p[2]), "ADMIN");
  EXPECT_EQ(VarToStr(p[3]), "TfrmFxmLayoutFmt");
  EXPECT_EQ(VarToStr(p[4]), "T2");
  EXPECT_EQ(VarToStr(p[5]), "");
  // There is no earlier version to lock, so the lock call must be absent and not just
  // unsuccessful.
  EXPECT_EQ(server->Last("RunUpdFlagSQL"), nullptr);
  // The new name is selected in the option form at once, without opening it again.
  EXPECT_EQ(opt->cboFormStyleName->Text(), "T2");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LayoutTest, DecliningToReplaceAStoredLayoutStoresNothing) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  Save(f, "T1");
  auto server = RecordServer();
  f->Title()->SetLeft(99);
  // Queued before the save, because the question is asked and answered inside that call.
  driver.AnswerNextDialog(mrNo);
  Save(f, "T1");
  // Declining counts as not saved, yet it is no failure: nothing is locked, written or put into a
  // local backup, and the stored text keeps its old position.
  EXPECT_FALSE(f->SavedFlag);
  EXPECT_EQ(server->Last("RunUpdFlagSQL"), nullptr);
  EXPECT_EQ(server->Last("RunInsUpdSQL"), nullptr);
  AnsiString version, text;
  ASSERT_TRUE(Stored("T1", version, text));
  EXPECT_FALSE(Holds(text, "Left = 99"));
  EXPECT_FALSE(FileExists(DataFile("TfrmFxmLayoutFmt_T1.dat")));
}

// The layout of a save that did not reach the database is kept locally, and
// the designer loads it again (Ctrl+Alt+L in the designed form).
void ExpectKeptLocally(TfrmVRBaseFmt* f, const std::string& file) {
  EXPECT_FALSE(f->SavedFlag);
  EXPECT_TRUE(FileExists(file)) << file;
}

TEST_F(LayoutTest, ARefusedWriteKeepsTheLayoutInALocalBackup) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  f->Title()->SetLeft(77);
  // The save must return normally: a refusal is reported by one message and the cleared flag, not
  // by an exception.
  Save(f, "ABCDEFGHIJKLMNOPQRSTU");  // one byte more than the name column holds: the server refuses
  ExpectKeptLocally(f, DataFile("TfrmFxmLayoutFmt_ABCDEFGHIJKLMNOPQRSTU.dat"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], GB("保存格式档失败，请重新编辑保存！！"));
  AnsiString version, text;
  EXPECT_FALSE(Stored("ABCDEFGHIJKLMNOPQRSTU", version, text));
}

TEST_F(LayoutTest, AServerThatRaisesWhileWritingKeepsTheLayoutAndTheBackupLoadsAgain) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  // All four values are set away from the compiled 16, 8, 80, 17, so the positions found after
  // loading the backup can only have come from it.
  f->Title()->SetBounds(64, 24, 120, 17);
  AddLabel(f, GB("新建标签"));
  auto server = RecordServer();
  // The name is new, so there is no lock call and the write is the first call to fail. The
  // exception ends inside the save, unlike one raised by the lock.
  server->failing = "RunInsUpdSQL";
  Save(f, "Lost");
  ExpectKeptLocally(f, DataFile("TfrmFxmLayoutFmt_Lost.dat"));
  EXPECT_EQ(Messages().back(), GB("保存格式档失败，请重新编辑保存！！"));
  AnsiString version, text;
  EXPECT_FALSE(Stored("Lost", version, text));

  // The designer of the next design session loads it.
  opt->btnDesign->Click();
  // The design form is read only after the pending messages have run, so its loading is finished.
  Application->ProcessMessages();
  auto* d = static_cast<TfrmFxmLayoutFmt*>(opt->DesignForm);
  ASSERT_NE(d, nullptr);
  // Still the compiled position: the backup is not picked up by itself, it has to be asked for.
  EXPECT_EQ(d->Title()->Left(), 16);
  const AnsiString formatName = d->FormatName;
  // Both answers must wait before the key is pressed: the question takes mrYes, then the input
  // takes the name the backup was saved under.
  driver.AnswerNextDialog(mrYes);
  driver.AnswerNextInput("Lost");
  PressKey(d, 'L', ssCtrl | ssAlt);
  EXPECT_EQ(d->Title()->Left(), 64);
  EXPECT_EQ(d->Title()->Top(), 24);
  EXPECT_NE(d->FindComponent("ExLbl1"), nullptr);
  EXPECT_EQ(d->FormatName, formatName);  // loading a backup does not rename the layout
  EXPECT_FALSE(d->Visible());
}

TEST_F(LayoutTest, ALockRefusedAfterAnotherSessionsSaveKeepsBothLayouts) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  Save(f, "T1");
  auto server = RecordServer();
  // The hook runs after the form has read version "1" and before the server sees the lock, just
  // where another session could save. The lock then asks for "1" while the row holds "5", so it is
  // refused.
  server->before = [this](const AnsiString& member) {
    if (rtl::SameText(member, "RunUpdFlagSQL")) SetStoredVersion("T1", "5");
  };
  f->Title()->SetLeft(99);
  Save(f, "T1");
  ExpectKeptLocally(f, DataFile("TfrmFxmLayoutFmt_T1.dat"));
  EXPECT_EQ(Messages().back(), GB("锁定格式档失败，请重新编辑保存！！"));
  // Without the lock no write may follow, or the other session's layout would be replaced.
  EXPECT_EQ(server->Last("RunInsUpdSQL"), nullptr);
  AnsiString version, text;
  ASSERT_TRUE(Stored("T1", version, text));
  EXPECT_EQ(version, "5");
  EXPECT_FALSE(Holds(text, "Left = 99"));
}

TEST_F(LayoutTest, AServerThatRaisesWhileLockingKeepsTheLayoutAndPassesTheFailureOn) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  Save(f, "T1");
  auto server = RecordServer();
  server->failing = "RunUpdFlagSQL";
  f->Title()->SetLeft(99);
  // An exception from the lock leaves the save, where one from the write is turned into a message.
  // The backup must exist by then, since nothing after the throw runs in the save.
  EXPECT_THROW(Save(f, "T1"), EOleException);
  ExpectKeptLocally(f, DataFile("TfrmFxmLayoutFmt_T1.dat"));
  EXPECT_EQ(server->Last("RunInsUpdSQL"), nullptr);
}

TEST_F(LayoutTest, AFormatNameWithPathPartsIsKeptInsideTheBackupFolder) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  auto server = RecordServer();
  server->failing = "RunInsUpdSQL";
  // Dots, slashes, backslashes and colons each become one underscore. "../../evil" starts with six
  // of them, which with the separator after the class name makes seven; "..\x:y" gives three, x,
  // one, y.
  for (const char* name : {"../../evil", "..\\x:y"}) Save(f, name);
  EXPECT_TRUE(FileExists(DataFile("TfrmFxmLayoutFmt_______evil.dat")));
  EXPECT_TRUE(FileExists(DataFile("TfrmFxmLayoutFmt____x_y.dat")));
  // The places the raw names could have led to are checked as well, since the backup's presence
  // alone would not rule out a second file.
  EXPECT_FALSE(FileExists(HostFolder() + "/evil.dat"));
  EXPECT_FALSE(FileExists(HostFolder() + "/../evil.dat"));
}

TEST_F(LayoutTest, ABackupThatCannotBeWrittenEndsTheSaveSilentlyAfterItsMessage) {
  OpenLayoutForm();
  // The folder does not exist, so after the server's failure the local file fails too.
  opt->TabuloDataPath = HostFolder() + "/no such folder\\";
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  auto server = RecordServer();
  server->failing = "RunInsUpdSQL";
  Save(f, "T3");
  EXPECT_FALSE(f->SavedFlag);
  std::vector<AnsiString> shown = Messages();
  // The failed save is reported first and the failed backup second. Save itself returns, although
  // the direct call below raises EAbort.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], GB("保存本地文件失败，请检查自定义凭证路径是否存在或是否有权限写入!"));
  EXPECT_THROW(f->SaveLayoutToLocalFile("T3"), EAbort);
}

// ---------------------------------------------------------------- what a stored layout may do

class StoredRows : public LayoutTest {
 protected:
  // Writes the row through seed and not through a form's save, so a case can store text that the
  // designer would not produce. The ASSERT leaves only this helper; the test goes on after a
  // refused insert.
  void StoreText(const AnsiString& name, const std::vector<AnsiString>& lines) {
    // The bounds are inclusive: five lines make an array from 0 to 4.
    Variant v = Variant::CreateArray(0, static_cast<int>(lines.size()) - 1);
    for (size_t i = 0; i < lines.size(); ++i) v[static_cast<int>(i)] = lines[i];
    Variant params = Variant::ArrayOf({"QVTest60", "796", "ADMIN", "TfrmFxmLayoutFmt", name, "", ""});
    Variant size = 1;
    ASSERT_EQ(seed.Call("RunInsUpdSQL", {false, Variant::ByRef(v), params, Variant::ByRef(size)}).AsInteger(), 1);
  }
  // The lines of a layout changing the title label.
  static std::vector<AnsiString> OnTitle(const std::vector<AnsiString>& inner) {
    std::vector<AnsiString> lines{"inherited frmFxmLayoutFmt: TfrmFxmLayoutFmt", "inherited QuickRep1: TQuickRep",
                                  "inherited QRBand1: TQRBand"};
    lines.insert(lines.end(), inner.begin(), inner.end());
    lines.insert(lines.end(), {"end", "end", "end"});
    return lines;
  }
};

TEST_F(StoredRows, OnlyReportControlsAreCreatedAndOnlyPrintHooksBound) {
  OpenLayoutForm();
  StoreText("Button", OnTitle({"object btnRun: TButton", "end"}));
  // The method is published and its parameters fit, so finding it by name is not enough to have it
  // bound.
  StoreText("Secret", OnTitle({"inherited qrlTitle: TQRLabel", "OnPrint = SecretPrint", "end"}));
  StoreText("Hook", OnTitle({"inherited qrlTitle: TQRLabel", "Left = 50", "OnPrint = OnAsteriskPrint", "end",
                             "object ExShape1: TQRShape", "Left = 300", "end"}));

  TfrmFxmLayoutFmt* button = NewFormatForm("Button");
  EXPECT_EQ(button->FindComponent("btnRun"), nullptr);
  TfrmFxmLayoutFmt* secret = NewFormatForm("Secret");
  // The title is still there without a handler, so only the property was refused, not the label.
  EXPECT_FALSE(secret->Title()->OnPrint.Assigned());
  std::vector<AnsiString> shown = Messages();
  ASSERT_EQ(shown.size(), 2u);
  // The button's header is the first inner line, hence 4. The second text has its OnPrint one line
  // further, hence 5.
  EXPECT_EQ(shown[0], "Can not read DFM data !!  Line 4: Class TButton may not be created here");
  EXPECT_EQ(
      shown[1],
      "Can not read DFM data !!  Line 5: Error reading qrlTitle.OnPrint: Method SecretPrint may not be bound here");
  EXPECT_EQ(driver.Record()[0].caption, "Open Error");
  EXPECT_EQ(driver.Record()[0].buttons, (std::vector<AnsiString>{"OK", "Cancel"}));

  TfrmFxmLayoutFmt* hook = NewFormatForm("Hook");
  EXPECT_EQ(hook->Title()->Left(), 50);
  // Compares the whole method value, so the handler must belong to this very form and not to
  // another instance of the class.
  EXPECT_EQ(TMethod(hook->Title()->OnPrint),
            TMethod(TQRLabelOnPrintEvent::Of<&TfrmVRBaseFmt::OnAsteriskPrint>(static_cast<TfrmVRBaseFmt*>(hook))));
  EXPECT_NE(hook->FindComponent("ExShape1"), nullptr);
  // The count is still that of the two refused texts, so the allowed shape and hook were read
  // without a dialog.
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(StoredRows, ALayoutTextThatDoesNotParseLeavesTheCompiledLayoutSilently) {
  OpenLayoutForm();
  // The quote is never closed, so the text fails before anything is applied. That passes without a
  // message, while an error in a single property is shown.
  StoreText("Broken", {"inherited frmFxmLayoutFmt: TfrmFxmLayoutFmt", "Caption = 'open"});
  TfrmFxmLayoutFmt* f = NewFormatForm("Broken");
  EXPECT_EQ(f->Title()->Left(), 16);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(f->Visible());
}

TEST_F(StoredRows, APartlyReadLayoutKeepsWhatWasRead) {
  OpenLayoutForm();
  StoreText("Half", OnTitle({"inherited qrlTitle: TQRLabel", "Left = 50", "Width = wide", "end"}));
  TfrmFxmLayoutFmt* f = NewFormatForm("Half");
  EXPECT_EQ(f->Title()->Left(), 50);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(rtl::StartsText("Can not read DFM data !!  Line 6: Error reading qrlTitle.Width", Messages()[0]));
}

// ---------------------------------------------------------------- component names of stored texts

TEST_F(LayoutTest, NamesOfStoredComponentsAreCollectedAndOnlyTheirHeadersMarked) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  f->CollectStoredComponentNames(
      "inherited frmFxmLayoutFmt: TfrmFxmLayoutFmt\r\n"
      "object ExLbl1: TQRLabel\r\n"
      "Caption = 'an object'\r\n"  // every line holding the word counts: its second word "=" is taken
      "inherited qrlTitle: TQRLabel\r\n"
      "end\r\n");
  // The inherited title and the end line give no entry, so only lines with the word "object" add
  // their second word.
  EXPECT_EQ(f->AddedComponents->Text(), "ExLbl1\r\n=\r\n");

  TStringList lines;
  for (const char* l : {"inherited ExLbl1: TQRLabel", "inherited qrlTitle: TQRLabel", "Caption = 'inherited: x'",
                        "  inherited ExLbl1: TQRLabel  "})
    lines.Add(l);
  // Uses the names collected above. ExLbl1 is listed and its header becomes "object", with the
  // blanks around it removed; qrlTitle is not listed and stays inherited.
  f->MarkAddedComponents(lines);
  EXPECT_EQ(lines[0], "object ExLbl1: TQRLabel");
  EXPECT_EQ(lines[1], "inherited qrlTitle: TQRLabel");
  EXPECT_EQ(lines[2], "Caption = 'inherited: x'");  // a text is never rewritten
  EXPECT_EQ(lines[3], "object ExLbl1: TQRLabel");
}

}  // namespace
