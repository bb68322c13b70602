// Run-time layout design from the voucher option form on the real server: a
// whole session that the next report run prints with, the save commands and
// their questions, the hot keys, the inspector's rights, the end of design,
// the background picture, and the designer's menu.
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "disposal/fxmr19_opt.h"
#include "layoutdesign/layout_fixture.h"
#include "platform/designer/dream_designer.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "platform/forms/menus.h"
#include "platform/forms/messages.h"
#include "platform/graphics/bitmap.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"

namespace {

// Drives the design through the option form's own button, as a user would, with the scripted
// driver answering the dialogs. A test may start a second design on the same option form, after
// which the pointer from the first one must not be used.
class Design : public LayoutTest {
 protected:
  // Design from the option form with that entry of the format list, up to the load event.
  TfrmFxmLayoutFmt* StartDesign(const AnsiString& format = kNewFormat) {
    // The option form is opened once per test and kept for later designs.
    if (!opt) OpenLayoutForm();
    opt->cboFormStyleName->SetText(format);
    opt->btnDesign->Click();
    auto* d = static_cast<TfrmFxmLayoutFmt*>(opt->DesignForm);
    // The load event is queued when the form is created, so the layout is not in place until the
    // messages have run. When no design form was made, the caller gets null.
    if (d) Application->ProcessMessages();
    return d;
  }
  TComponent* Band(TfrmVRBaseFmt* d) { return d->FindComponent("QRBand1"); }
  // A label made as the report extension's label tool makes one.
  TQRLabel* AddLabel(TfrmVRBaseFmt* d) {
    auto* label = static_cast<TQRLabel*>(
        d->DreamDesigner1->FormDesigner().CreateComponent(TQRLabel::StaticClass(), Band(d), 300, 8, 100, 13));
    // The label is renamed from the name given at creation, and the list of added components gets
    // the same name, by which the label is known as added at run time. As the name is fixed, a
    // form can take one such label.
    label->SetName("ExLbl1");
    label->SetCaption(GB("新建标签"));
    d->AddedComponents->Add("ExLbl1");
    return label;
  }
  // The item must exist on the form, as a name that is not found would give a null pointer here.
  void Click(TfrmVRBaseFmt* d, const char* item) { static_cast<TMenuItem*>(d->FindComponent(item))->Click(); }
  int Inputs() const {
    int n = 0;
    // The comparison counts as 1 or 0, so this adds up the name dialogs, which Messages leaves
    // out.
    for (const TDriverRecord& r : driver.Record()) n += r.kind == "input";
    return n;
  }
};

TEST_F(Design, ASessionStoresTheLayoutThatTheNextRunPrintsWith) {
  TfrmFxmLayoutFmt* d = StartDesign();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(opt->Enabled());
  EXPECT_TRUE(d->DreamDesigner1->Active());
  EXPECT_EQ(d->WindowState(), wsMaximized);
  EXPECT_EQ(d->NameMaxLength, 20);
  EXPECT_FALSE(d->Visible());  // the load event ends with the form hidden

  TDCFormDesigner& designer = d->DreamDesigner1->FormDesigner();
  designer.SelectComponent(d->Title());
  // The title starts at 16, 8, so it should end at 56, 24. These are the numbers that the report
  // run at the end of the test has to show.
  ASSERT_TRUE(designer.MoveSelected(40, 16));
  AddLabel(d);
  // Answers are queued before the key is pressed, because the dialogs open and close inside
  // PressKey.
  driver.AnswerNextInput("Moved");
  PressKey(d, 'S', ssCtrl);
  EXPECT_TRUE(d->SaveDone);
  EXPECT_EQ(d->FormatName, "Moved");
  std::vector<AnsiString> shown = Messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], GB("你是否想要保存呢?"));
  EXPECT_EQ(shown[1], GB("保存格式档成功，当前的格式档名称变为：") + "Moved");
  // The full record also holds the name dialog, which came between the question and the success
  // message and so stands at index 1.
  EXPECT_EQ(driver.Record()[1].caption, GB("保存凭证格式档"));  // the name dialog
  EXPECT_EQ(driver.Record()[1].text, GB("凭证格式档名称"));

  // The window handle is taken now, since the form must not be touched once the design has ended.
  HWND form = d->Handle();
  PressKey(d, VK_F12, ssCtrl);  // the designer's stop key
  EXPECT_EQ(opt->DesignForm, nullptr);
  EXPECT_TRUE(opt->Enabled());
  EXPECT_EQ(opt->cboFormStyleName->Text(), "Moved");
  // The option form lets go of the design at once, but the window is checked after the queued
  // messages have run.
  Application->ProcessMessages();
  EXPECT_FALSE(IsWindow(form));

  // The run takes its format from the option form, where the end of the design put the name
  // "Moved", so it has to show both the stored title position and the added label.
  ASSERT_TRUE(opt->RunReport(true));
  EXPECT_EQ(RunLayout().runs, 1);
  EXPECT_EQ(RunLayout().formatName, "Moved");
  EXPECT_EQ(RunLayout().titleLeft, 56);
  EXPECT_EQ(RunLayout().titleTop, 24);
  EXPECT_TRUE(RunLayout().addedLabel);
  EXPECT_EQ(RunLayout().addedCaption, GB("新建标签"));
}

TEST_F(Design, ANewLayoutWhoseNameDialogIsCancelledStoresNothing) {
  TfrmFxmLayoutFmt* d = StartDesign();
  // The recorder goes in after the design has started, so it sees just the calls that the save
  // makes.
  auto server = RecordServer();
  driver.CancelNextInput();
  PressKey(d, 'S', ssCtrl);
  EXPECT_FALSE(d->SavedFlag);
  EXPECT_FALSE(d->SaveDone);
  // No insert or update was sent. The single message checked next shows that cancelling the name
  // brings neither a success nor a failure message.
  EXPECT_EQ(server->Last("RunInsUpdSQL"), nullptr);
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{GB("你是否想要保存呢?")}));
  // An unsaved design form goes when the design ends, too.
  HWND form = d->Handle();
  PressKey(d, VK_F12, ssCtrl);
  Application->ProcessMessages();
  EXPECT_FALSE(IsWindow(form));
}

TEST_F(Design, AStoredLayoutIsSavedUnderItsNameAfterTheReplaceQuestion) {
  TfrmFxmLayoutFmt* d = StartDesign();
  driver.AnswerNextInput("T1");
  // The first save creates T1. The design is then ended and the record cleared, so that the counts
  // below cover the second session alone.
  ASSERT_TRUE(d->DreamDesigner1->SaveChanges());
  PressKey(d, VK_F12, ssCtrl);
  driver.ClearRecord();

  d = StartDesign("T1");
  EXPECT_EQ(d->FormatName, "T1");
  d->DreamDesigner1->FormDesigner().SelectComponent(d->Title());
  d->DreamDesigner1->FormDesigner().MoveSelected(0, 50);
  PressKey(d, 'S', ssCtrl);
  // A layout that already has a name is saved without the name dialog; the replace question takes
  // its place as the second of three messages.
  EXPECT_EQ(Inputs(), 0);
  std::vector<AnsiString> shown = Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], GB("该格式档[T1]已经存在，你是否想要继续保存呢?"));
  EXPECT_EQ(shown[2], GB("保存格式档成功，当前的格式档名称变为：") + "T1");
  AnsiString version, text;
  ASSERT_TRUE(Stored("T1", version, text));
  // The second save raises the version to 2 instead of adding a layout, and the stored text has
  // the title at 8 + 50 = 58.
  EXPECT_EQ(version, "2");
  EXPECT_NE(text.find("Top = 58"), AnsiString::npos);
}

TEST_F(Design, DecliningTheSaveQuestionSavesNothingAndTheFormStillGoes) {
  TfrmFxmLayoutFmt* d = StartDesign();
  auto server = RecordServer();
  driver.AnswerNextDialog(mrNo);
  PressKey(d, 'S', ssCtrl);
  // The two flags differ here: after a No, SavedFlag is set although nothing was stored, while
  // SaveDone stays false. A cancelled name dialog or a failed save leaves both false.
  EXPECT_TRUE(d->SavedFlag);
  EXPECT_FALSE(d->SaveDone);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Inputs(), 0);
  EXPECT_EQ(server->Last("RunInsUpdSQL"), nullptr);
  HWND form = d->Handle();
  // The design is ended through the controller here, not by the stop key, and the form has to go
  // in the same way.
  controller->CloseDesigner();
  Application->ProcessMessages();
  EXPECT_FALSE(IsWindow(form));
}

TEST_F(Design, ASaveThatFailsOnTheServerSaysSoAndKeepsTheLayout) {
  TfrmFxmLayoutFmt* d = StartDesign();
  driver.AnswerNextInput("T1");
  // This save has to succeed before the failing server is set up, so that the form has a name and
  // the next save asks for none.
  d->DreamDesigner1->SaveChanges();
  auto server = RecordServer();
  // The failure is in a read, so the save stops before the replace question; that is why there are
  // two messages and not three.
  server->failing = "GetBlobField";
  driver.ClearRecord();
  PressKey(d, 'S', ssCtrl);
  EXPECT_FALSE(d->SavedFlag);
  EXPECT_FALSE(d->SaveDone);
  EXPECT_EQ(Messages(),
            (std::vector<AnsiString>{GB("你是否想要保存呢?"), GB("保存失败，请检查数据库的设置是否有错!")}));
  // The layout remains in the local backup file, named after the form class and the format.
  EXPECT_TRUE(FileExists(DataFile("TfrmFxmLayoutFmt_T1.dat")));
}

TEST_F(Design, SaveAsAsksForANameWithoutTheSaveQuestion) {
  TfrmFxmLayoutFmt* d = StartDesign();
  driver.AnswerNextInput("Copy");
  PressKey(d, 'N', ssCtrl);
  EXPECT_EQ(d->FormatName, "Copy");
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{GB("另存格式档成功，当前的格式档名称变为：") + "Copy"}));
  // The name dialog is the first entry in the record, so no question came before it. Its caption
  // differs from that of a plain save.
  EXPECT_EQ(driver.Record()[0].caption, GB("另存凭证格式档"));
  AnsiString version, text;
  EXPECT_TRUE(Stored("Copy", version, text));

  // A save-as refused by the server renames nothing.
  auto server = RecordServer();
  // The refusal comes at the write, after the name was entered. The form keeps its old name, yet
  // the local backup already carries the new one.
  server->failing = "RunInsUpdSQL";
  driver.ClearRecord();
  driver.AnswerNextInput("Other");
  PressKey(d, 'N', ssCtrl);
  EXPECT_EQ(d->FormatName, "Copy");
  EXPECT_FALSE(d->SavedFlag);
  EXPECT_TRUE(FileExists(DataFile("TfrmFxmLayoutFmt_Other.dat")));
}

TEST_F(Design, TheDesignedFormsKeysNeedTheirExactShiftState) {
  TfrmFxmLayoutFmt* d = StartDesign();
  // One key press per case. An empty kind means that the press must open nothing at all.
  struct Case {
    Word key;
    TShiftState shift;
    const char* kind;  // what the key opened first: "dialog", "input" or nothing
    const char* text;
  };
  // The three combinations that work come first, followed by near misses: an extra Shift, Alt
  // instead of Ctrl, no shift key, and Ctrl+L without Alt.
  const Case cases[] = {
      {'S', ssCtrl, "dialog", "你是否想要保存呢?"},
      {'N', ssCtrl, "input", "凭证格式档名称"},
      {'L', ssCtrl | ssAlt, "dialog", "是否加载上次保存失败时的修改!"},
      {'S', ssCtrl | ssShift, "", ""},
      {'S', ssAlt, "", ""},
      {'S', 0, "", ""},
      {'L', ssCtrl, "", ""},
  };
  for (const Case& c : cases) {
    driver.ClearRecord();
    // Each answer declines, so no case saves or reloads anything and the next one finds the form
    // unchanged.
    if (std::string(c.kind) == "dialog") driver.AnswerNextDialog(mrNo);
    if (std::string(c.kind) == "input") driver.CancelNextInput();
    PressKey(d, c.key, c.shift);
    // An answer left in the queue would mean that the key opened no dialog, or one of another kind
    // than expected.
    EXPECT_EQ(driver.PendingAnswers(), 0) << c.key << " " << int(c.shift);
    if (!*c.kind) {
      EXPECT_TRUE(driver.Record().empty()) << c.key << " " << int(c.shift);
      continue;
    }
    ASSERT_FALSE(driver.Record().empty()) << c.key << " " << int(c.shift);
    EXPECT_EQ(driver.Record()[0].kind, c.kind);
    AnsiString text = driver.Record()[0].text;
    // Blanks at the end of the shown text are cut before comparing. For an empty text,
    // find_last_not_of gives npos, and adding 1 wraps to 0, which yields an empty string.
    EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1), GB(c.text));
  }
}

TEST_F(Design, ComponentsAddedAtRunTimeShowEveryPropertyInTheInspector) {
  TfrmFxmLayoutFmt* d = StartDesign();
  TDreamDesigner* designer = d->DreamDesigner1;
  designer->FormDesigner().SelectComponent(d->Title());
  Click(d, "ShowObjectInsp1");
  EXPECT_EQ(designer->InspectedComponent(), d->Title());
  // The title belongs to the form as built, so the inspector lets its Left be changed but refuses
  // Hint.
  EXPECT_FALSE(designer->Allows(atAllProperties));
  EXPECT_FALSE(designer->EditProperty("Hint", "compiled"));
  EXPECT_TRUE(designer->EditProperty("Left", "20"));
  EXPECT_EQ(d->Title()->Left(), 20);

  // Creating the label also selects it, so the second click on the same menu item inspects the
  // label, and the right to all properties is switched on for it.
  TQRLabel* added = AddLabel(d);
  Click(d, "ShowObjectInsp1");
  EXPECT_TRUE(designer->Allows(atAllProperties));
  EXPECT_TRUE(designer->EditProperty("Hint", "added"));
  EXPECT_EQ(added->Hint(), "added");
  EXPECT_FALSE(designer->EditProperty("OnPrint", "OnAsteriskPrint"));  // the inspector hides events
  // A value that cannot be converted raises an exception, unlike a property that may not be
  // edited, which returns false.
  EXPECT_THROW(designer->EditProperty("Width", "wide"), EPropertyError);
}

TEST_F(Design, AUserClosingTheSavedDesignFormLetsTheOptionFormGo) {
  TfrmFxmLayoutFmt* d = StartDesign();
  driver.AnswerNextInput("T1");
  d->DreamDesigner1->SaveChanges();
  ASSERT_TRUE(d->SavedFlag);
  // The form is closed directly instead of through the stop key; the option form still has to
  // forget it and become usable again.
  d->Close();
  Application->ProcessMessages();
  EXPECT_EQ(opt->DesignForm, nullptr);
  EXPECT_TRUE(opt->Enabled());
  controller->CloseDesigner();  // nothing left to end
}

TEST_F(Design, ClosingTheOptionFormEndsARunningDesign) {
  TfrmFxmLayoutFmt* d = StartDesign();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(GetActiveDesigner(), nullptr);
  // Freeing the option form takes the running design with it, so the design form pointer is not
  // used after this line.
  controller->FreeForm();
  Application->ProcessMessages();
  EXPECT_EQ(GetActiveDesigner(), nullptr);
}

TEST_F(Design, AReportRunsFormNeverEntersDesignByItsKey) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  // The same key that ends a design must not begin one on a form made for a report run.
  PressKey(f, VK_F12, ssCtrl);
  EXPECT_FALSE(f->DreamDesigner1->Active());
  EXPECT_EQ(opt->DesignForm, nullptr);
  // Never designed, it is only hidden when closed (its creator frees it).
  f->Show();
  f->Close();
  Application->ProcessMessages();
  // Closing has hidden the form without destroying it, so its handle may still be asked for. A
  // form that was designed loses its window instead.
  EXPECT_TRUE(IsWindow(f->Handle()));
  EXPECT_FALSE(f->Visible());
}

TEST_F(Design, ThePaperSizeQueryReadsTheStoredLayoutsPage) {
  TfrmFxmLayoutFmt* d = StartDesign();
  // The size is changed on the report page and then saved with the layout. The query further down
  // runs with no design open, so A4 can come from the stored layout alone.
  d->QuickRep1->Page()->SetPaperSize(A4);
  driver.AnswerNextInput("A4 page");
  d->DreamDesigner1->SaveChanges();
  PressKey(d, VK_F12, ssCtrl);
  Application->ProcessMessages();
  driver.ClearRecord();
  opt->cboFormStyleName->SetText("A4 page");
  opt->btnPaperSize->Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], GB("纸张：A4  长：297  宽：210  单位：MM"));
  opt->cboFormStyleName->SetText(kNewFormat);
  opt->btnPaperSize->Click();
  // The new format has a Letter page: 11 x 25.4 = 279.4 and 8.5 x 25.4 = 215.9 millimetres, the
  // longer side first. The record was not cleared in between, so the last message is the one to
  // read.
  EXPECT_EQ(Messages().back(), GB("纸张：Letter  长：279.4  宽：215.9  单位：MM"));
}

// ---------------------------------------------------------------- the designer's menu

TEST_F(Design, TheMenuLinesUpSizesAndScalesTheSelection) {
  TfrmFxmLayoutFmt* d = StartDesign();
  TDCFormDesigner& designer = d->DreamDesigner1->FormDesigner();
  auto* code = static_cast<TControl*>(d->FindComponent("qrdbCode"));
  code->SetBounds(30, 40, 60, 17);
  designer.SelectComponent(d->Title());  // 16, 8, 80 x 17: the reference
  designer.AddToSelection(code);

  Click(d, "nuAlignSelected");  // nobody answers: cancelled
  EXPECT_EQ(code->Left(), 30);
  // The script is set up before the click that opens the dialog. The title's right side is at 16 +
  // 80 = 96, so the 60 wide control moves to 36. The vertical choice is left alone, and Top stays
  // 40.
  driver.When("TDesignAlignDialog").Choose("Horizontal", "Right sides").Click("OK");
  Click(d, "nuAlignSelected");
  EXPECT_EQ(code->Left(), 36);
  EXPECT_EQ(code->Top(), 40);

  // The two directions are independent: the width grows to the title's 80, the largest in the
  // selection, while the height is set to the typed 21.
  driver.When("TDesignSizeDialog")
      .Choose("WidthChange", "Grow to largest")
      .Choose("HeightChange", "Height:")
      .SetText("HeightValue", "21")
      .Click("OK");
  Click(d, "nuSize");
  EXPECT_EQ(code->Width(), 80);
  EXPECT_EQ(code->Height(), 21);

  // Halving applies horizontally alone, as the vertical box is unchecked: the title goes from 16
  // and 80 to 8 and 40, and its Top stays 8.
  driver.When("TDesignScaleDialog").SetText("Percent", "50").SetProperty("Vertical.Checked", "False").Click("OK");
  Click(d, "sss1");
  EXPECT_EQ(d->Title()->Left(), 8);
  EXPECT_EQ(d->Title()->Width(), 40);
  EXPECT_EQ(d->Title()->Top(), 8);

  // 13 lies off the grid, and aligning has to bring it to 16.
  d->Title()->SetLeft(13);
  Click(d, "nuAlignToGrid");
  EXPECT_EQ(d->Title()->Left(), 16);
  // The lowest index is the rearmost control. Both selected controls move together and keep their
  // order, so the title ends up first at the back, and after bringing them to the front the other
  // control is last.
  Click(d, "nuSendToBack");
  EXPECT_EQ(static_cast<TWinControl*>(Band(d))->Controls(0), d->Title());
  Click(d, "nuBringToFront");
  TWinControl* band = static_cast<TWinControl*>(Band(d));
  EXPECT_EQ(band->Controls(band->ControlCount() - 1), code);
}

TEST_F(Design, OnlyExtensionControlsCanBeDeletedFromTheMenu) {
  TfrmFxmLayoutFmt* d = StartDesign();
  TDCFormDesigner& designer = d->DreamDesigner1->FormDesigner();
  // Opening the menu is what updates the state of the delete item, so it is opened again after
  // each change of the selection.
  d->DreamDesigner1->Popup(10, 10);
  EXPECT_FALSE(d->miDel->Enabled());  // nothing selected
  designer.SelectComponent(AddLabel(d));
  d->DreamDesigner1->Popup(10, 10);
  EXPECT_FALSE(d->miDel->Enabled());  // a label is no extension text or barcode
  // The item is switched on by hand to reach its handler, which then deletes whatever is selected,
  // whether or not the menu would have offered it.
  d->miDel->SetEnabled(true);
  Click(d, "miDel");
  EXPECT_EQ(d->FindComponent("ExLbl1"), nullptr);
  EXPECT_TRUE(designer.GetSelectedComponents().empty());
}

TEST_F(Design, TheDocumentConverterStartsFromTheClientsProgramFolder) {
  const std::string bin = HostFolder() + "/C_KVBIN";
  {
    // The inner block closes the file before it is started. Until then the text may still be in
    // the buffer, and a file open for writing cannot be executed.
    std::ofstream script(bin + "/Pagrend.exe");
    script << "#!/bin/sh\npwd > started.txt\n";
  }
  // Without the execute permission, the script could not be started as a program.
  ASSERT_EQ(::chmod((bin + "/Pagrend.exe").c_str(), 0700), 0);
  TfrmFxmLayoutFmt* d = StartDesign();
  Click(d, "mnuDOCtoEMF");
  // The converter runs as a process of its own, so its file is waited for, up to 500 x 20
  // milliseconds or ten seconds.
  for (int i = 0; i < 500 && !FileExists(bin + "/started.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream started(bin + "/started.txt");
  std::string folder;
  std::getline(started, folder);
  char real[4096];
  // The script may report its folder with symbolic links resolved, so the expected path is
  // resolved before the two are compared.
  ASSERT_NE(::realpath(bin.c_str(), real), nullptr);
  EXPECT_EQ(folder, real);
}

TEST_F(Design, AMissingDocumentConverterChangesNothing) {
  TfrmFxmLayoutFmt* d = StartDesign();
  Click(d, "mnuDOCtoEMF");
  // No converter was put into the folder, and the click passes without a message and without
  // ending the design.
  EXPECT_TRUE(driver.Record().empty());
  EXPECT_TRUE(d->DreamDesigner1->Active());
}

// ---------------------------------------------------------------- the background picture

class TraditionalDesign : public TraditionalLayoutTest {};

// Writes a blank picture 40 wide and 30 high; the width is what tells a test that this picture was
// loaded.
void WritePicture(const std::string& path) {
  TBitmap picture;
  picture.SetSize(40, 30);
  picture.SaveToFile(path);
}

TEST_F(TraditionalDesign, ThePagePictureIsLoadedWhenItsFileExists) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* none = NewFormatForm(kNewFormat);
  // The path is filled in even though no such file exists yet; it is the picture that stays empty.
  EXPECT_EQ(none->BackgroundEmfPath, none->ClientRoot + "C_DATA\\CHT_FXMLAYOUT.emf");
  EXPECT_TRUE(none->QuickRep1->Picture()->Empty());

  WritePicture(DataFile("CHT_FXMLAYOUT.emf"));
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  EXPECT_FALSE(f->QuickRep1->Picture()->Empty());
  EXPECT_EQ(f->QuickRep1->Picture()->Width(), 40);

  // The temporary stream is closed at the end of this statement, so the text has replaced the
  // picture before the next form looks for it.
  std::ofstream(DataFile("CHT_FXMLAYOUT.emf"), std::ios::trunc) << "no picture";
  TfrmFxmLayoutFmt* bad = NewFormatForm(kNewFormat);
  // A file that is no picture leaves the page without one, and the form is still created and
  // usable.
  EXPECT_TRUE(bad->QuickRep1->Picture()->Empty());
  EXPECT_FALSE(bad->Visible());
}

TEST_F(TraditionalDesign, TheDisposalVouchersLayoutComesBackAsDesigned) {
  // This runs the design on the real disposal voucher form instead of the small test form of the
  // fixture.
  auto* disposal = Open<TfrmFxmr19>();
  ASSERT_NE(disposal, nullptr);
  driver.ClearRecord();
  disposal->cboFormStyleName->SetText(kNewFormat);
  disposal->StartDesign();
  Application->ProcessMessages();
  TfrmVRBaseFmt* d = disposal->DesignForm;
  ASSERT_NE(d, nullptr);
  auto* company = static_cast<TControl*>(d->FindComponent("lblCompany"));
  // Moving by 7 gives a position that the form does not have by itself, so finding it again shows
  // that the stored layout was loaded.
  const int left = company->Left() + 7;
  company->SetLeft(left);
  driver.AnswerNextInput("D1");
  PressKey(d, 'S', ssCtrl);
  EXPECT_TRUE(d->SaveDone);
  PressKey(d, VK_F12, ssCtrl);
  Application->ProcessMessages();

  TfrmVRBaseFmt* run = CreateFormatFormOf(disposal->FormatClass, disposal, "D1");
  // As in a design, the layout is loaded by a queued event, so the position is not final before
  // this call.
  Application->ProcessMessages();
  EXPECT_EQ(static_cast<TControl*>(run->FindComponent("lblCompany"))->Left(), left);
  // A component that fails to load would be reported in a dialog with this caption, so the whole
  // record since the start of the design is searched.
  for (const TDriverRecord& r : driver.Record()) EXPECT_NE(r.caption, "Open Error") << r.text;
  run->Free();
}

TEST_F(Design, TheSimplifiedInterfaceLoadsNoPagePicture) {
  // The file is there before the form is created, so an empty picture shows that the interface
  // skipped it and not that it was missing.
  WritePicture(DataFile("CHT_FXMLAYOUT.emf"));
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  EXPECT_TRUE(f->QuickRep1->Picture()->Empty());
  EXPECT_EQ(f->BackgroundEmfPath, "");
}

}  // namespace
