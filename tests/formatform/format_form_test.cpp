// The format form: its resource, the values it starts with, the converter's
// modes with and without an owner, the print hook of database texts, the
// report events and the designer's load event.
#include "formatform/fmt_fixture.h"
#include "lib/host_config.h"
#include "platform/db/client_dataset.h"
#include "platform/db/data_packet.h"
#include "platform/db/data_source.h"
#include "platform/db/socket_connection.h"
#include "platform/designer/dream_designer.h"
#include "platform/forms/application.h"
#include "platform/report/labels.h"
#include "platform/report/progress_form.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/vendor/sql_builder.h"

// A format form that counts the designer's load events it receives.
class TLoadCountingFmt : public TfrmVRBaseFmt {
  KV_CLASS(TLoadCountingFmt, TfrmVRBaseFmt)
 public:
  using TfrmVRBaseFmt::TfrmVRBaseFmt;
  int loads = 0;
  // Counts first and then runs the inherited handler, so the form still goes through the normal
  // load and ends hidden as the base form does.
  void DreamDesigner1LoadChanges(TObject* Sender, bool& Handled) {
    ++loads;
    TfrmVRBaseFmt::DreamDesigner1LoadChanges(Sender, Handled);
  }
};

// A format form whose print hook marks the texts it converts.
class TMarkingFmt : public TfrmVRBaseFmt {
  KV_CLASS(TMarkingFmt, TfrmVRBaseFmt)
 public:
  using TfrmVRBaseFmt::TfrmVRBaseFmt;
  // The inherited conversion runs first, so the mark lands behind the converted text and shows
  // that the call reached this override.
  void ConvertPrintText(TObject* Sender, AnsiString& Value) override {
    TfrmVRBaseFmt::ConvertPrintText(Sender, Value);
    Value += "!";
  }
};

// The handler is registered under the name the base form uses for it. The load test depends on the
// designer's event reaching this version and not the inherited one.
KV_REGISTER_CLASS(TLoadCountingFmt) { c.Method<&TLoadCountingFmt::DreamDesigner1LoadChanges>("DreamDesigner1LoadChanges"); }
KV_REGISTER_CLASS(TMarkingFmt) {}

namespace {

using FormatForm = FormatFormTest;

TEST_F(FormatForm, TheResourceHoldsTheReportAndItsCompanions) {
  EXPECT_EQ(fmt->Caption(), "frmVRBaseFmt");
  EXPECT_EQ(fmt->Font()->Name(), GB("宋体"));
  EXPECT_EQ(fmt->Font()->Height(), -11);
  EXPECT_FALSE(fmt->Scaled());

  TQuickRep* rep = fmt->QuickRep1;
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->Hint(), GB("页面"));
  EXPECT_EQ(rep->DataSet(), fmt->ClientDataSet1);
  EXPECT_EQ(rep->Font()->Name(), "Arial");
  EXPECT_EQ(rep->Font()->Height(), -13);
  EXPECT_EQ(rep->Functions()->Text(), "PAGENUMBER\r\nCOLUMNNUMBER\r\nREPORTTITLE\r\n");
  EXPECT_TRUE(rep->HasOption(FirstPageHeader));
  EXPECT_TRUE(rep->HasOption(LastPageFooter));
  EXPECT_EQ(rep->Page()->Columns(), 1);
  EXPECT_EQ(rep->Page()->Orientation(), poPortrait);
  EXPECT_EQ(rep->Page()->PaperSize(), Letter);
  // Letter paper in millimetres: 8.5 by 11 inches at 25.4 mm each gives 215.9 by 279.4.
  EXPECT_DOUBLE_EQ(rep->Page()->Width(), 215.9);
  EXPECT_DOUBLE_EQ(rep->Page()->Length(), 279.4);
  for (double m : {rep->Page()->TopMargin(), rep->Page()->BottomMargin(), rep->Page()->LeftMargin(),
                   rep->Page()->RightMargin()})
    EXPECT_DOUBLE_EQ(m, 10.0);
  EXPECT_EQ(rep->Units(), MM);
  EXPECT_TRUE(rep->PrintIfEmpty());
  EXPECT_TRUE(rep->SnapToGrid());
  EXPECT_TRUE(rep->PrintPicture());
  EXPECT_EQ(rep->Zoom(), 80);
  EXPECT_EQ(rep->PageStyle(), qrNone);
  EXPECT_TRUE(rep->BeforePrint.Assigned());
  EXPECT_TRUE(rep->OnPreview.Assigned());
  EXPECT_TRUE(rep->OnStartPage.Assigned());

  ASSERT_NE(fmt->qrLostFocus, nullptr);
  EXPECT_EQ(fmt->qrLostFocus->Parent(), rep);
  EXPECT_EQ(fmt->qrLostFocus->Left(), -4904);
  EXPECT_FALSE(fmt->qrLostFocus->Enabled());
  EXPECT_EQ(fmt->qrLostFocus->Caption(), "qrLostFocus");

  EXPECT_FALSE(fmt->ClientDataSet1->Active());
  EXPECT_EQ(fmt->ClientDataSet1->ProviderName(), "pvdMain");
  EXPECT_EQ(fmt->ClientDataSet2->ProviderName(), "");
  EXPECT_EQ(fmt->BarCodeSource->DataSet(), fmt->ClientDataSet1);

  TVRSQLBuilder* b = fmt->SQLReBuilder;
  EXPECT_EQ(b->RelationTables()->Count(), 0);
  EXPECT_EQ(b->SelectIndex(), -1);
  EXPECT_EQ(b->FieldSelIndex(), -1);
  EXPECT_EQ(b->BaseSQLRecordCount(), 0);
  EXPECT_EQ(b->GetMaxComponentNum(), 0);
  EXPECT_EQ(b->OwnerFmtClass(), "TfrmVRBaseFmt");
  EXPECT_FALSE(b->HasExtensionColumns());

  TMemo* memo = fmt->memoChCapital;
  EXPECT_FALSE(memo->Visible());
  EXPECT_FALSE(memo->TabStop());
  ASSERT_EQ(memo->Lines()->Count(), 22);
  EXPECT_EQ((*memo->Lines())[15], " ");
  EXPECT_EQ((*memo->Lines())[20], GB("负"));
  EXPECT_EQ((*memo->Lines())[21], GB("人民币合计"));

  TDreamDesigner* d = fmt->DreamDesigner1;
  EXPECT_EQ(d->PopupMenu(), fmt->PopupMenu1);
  EXPECT_TRUE(d->ShowInspector && d->ShowCaptions && d->SnapToGrid && d->ShowHints && d->IsStored && d->StoreChanges);
  // The flags are joined with ||, so one check fails as soon as a single one of them is set.
  EXPECT_FALSE(d->ShowComponents || d->ShowPalette || d->ShowAlignPalette || d->UseDefaultMenu);
  EXPECT_TRUE(d->InspectorOptions()->HideEvents());
  EXPECT_EQ(d->StartHotKey, 0x4000 + 123);  // Ctrl+F12
  EXPECT_EQ(d->StopHotKey, 0x4000 + 123);
  EXPECT_FALSE(d->Active());

  ASSERT_EQ(fmt->PopupMenu1->Items()->Count(), 16);
  auto* del = dynamic_cast<TMenuItem*>(fmt->FindComponent("miDel"));
  ASSERT_NE(del, nullptr);
  EXPECT_FALSE(del->Enabled());
  for (const char* hidden : {"nuSaveLoc", "nuLoadLoc"})
    EXPECT_FALSE(dynamic_cast<TMenuItem*>(fmt->FindComponent(hidden))->Visible()) << hidden;
}

TEST_F(FormatForm, CreationSetsTheStartValues) {
  EXPECT_EQ(fmt->FormatName, kNewFormat);
  EXPECT_EQ(fmt->SendMode, smPrint);
  EXPECT_EQ(fmt->OutputMode, omPreview);
  EXPECT_EQ(fmt->PictureDPI, 96);
  EXPECT_EQ(fmt->ConvPicDialog, nullptr);
  EXPECT_EQ(fmt->SendOutDialog, nullptr);
  EXPECT_TRUE(fmt->KeepLeftMargin);
  EXPECT_TRUE(fmt->KeepTopMargin);
  EXPECT_EQ(fmt->PageCount, 0);
  ASSERT_NE(fmt->RecipientPageList, nullptr);
  EXPECT_EQ(fmt->RecipientPageList->Count(), 0);
  ASSERT_NE(fmt->AddedComponents, nullptr);
  EXPECT_EQ(fmt->AddedComponents->Count(), 0);
  TOrvastoIniC config;
  EXPECT_EQ(fmt->ClientRoot, config.HostPath);
  // The root ends in a backslash, so a file name can be appended to it without another separator.
  EXPECT_EQ(fmt->ClientRoot.back(), '\\');

  const char* words[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖",
                         "仟", "佰", "拾", "角", "分", "",   "万", "亿", "元", "整"};
  // The position in the table carries the meaning: 0 to 9 are the digits, 10 to 12 the places
  // inside a group of four, 13 and 14 the two decimals, 15 to 17 the group units (empty for the
  // lowest group), 18 and 19 the currency word and the closing word. Reordering them would change
  // every written amount.
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(fmt->CapitalWords[i], GB(words[i])) << i;

  // The resource's actions, and the one the form adds.
  TActionTypes resource = ActionBit(atSelect) | ActionBit(atMove) | ActionBit(atResize) | ActionBit(atShow) |
                          ActionBit(atEdit);
  // The five resource actions must survive when the form adds atInsert; an assignment in place of
  // an addition would fail here.
  EXPECT_EQ(fmt->DreamDesigner1->AllowedActions(), resource | ActionBit(atInsert));
}

TEST_F(FormatForm, TheOwnerIsTheOptionForm) {
  EXPECT_EQ(&fmt->OptionForm(), opt);
  TfrmVRBaseFmt* alone = NewFormatForm(nullptr, false);
  // A form without owner can still be created, but asking it for its option form raises an error
  // instead of returning null.
  EXPECT_THROW(alone->OptionForm(), EInvalidOperation);
  EXPECT_THROW(CreateFormatFormOf(nullptr, opt, ""), EInvalidOperation);
  // The class must be a format form: a null class and the option form's class are both refused.
  EXPECT_THROW(CreateFormatFormOf(TfrmVRBaseOpt::StaticClass(), opt, ""), EInvalidOperation);
}

TEST_F(FormatForm, SystemOptionsByName) {
  EXPECT_EQ(fmt->SysParamValue("Sys002"), "");  // no list yet
  TStringList params;
  params.Add("Sys001=3");
  params.Add("Sys002=/");
  fmt->SysParams = &params;
  EXPECT_EQ(fmt->SysParamValue("Sys002"), "/");
  // Names are matched without regard to letter case, and an unknown name gives an empty string
  // just as a missing list does.
  EXPECT_EQ(fmt->SysParamValue("sys001"), "3");
  EXPECT_EQ(fmt->SysParamValue("Sys099"), "");
  // The list lives on this test's stack while the form lives until TearDown, so the pointer is
  // cleared before the list goes away.
  fmt->SysParams = nullptr;
}

// ---------------------------------------------------------------- code pages

HostInstallOptions BigFiveUI() {
  HostInstallOptions o;
  // Code page 950 is the Windows code page for traditional Chinese, BIG5.
  o.uiCodePage = "950";
  return o;
}

class TraditionalInterface : public FormatFormTest {
 protected:
  // The options go through the constructor because the installation is built there, before SetUp
  // creates the forms that take their modes from it.
  TraditionalInterface() : FormatFormTest(BigFiveUI()) {}
};

TEST_F(TraditionalInterface, AnOwnedFormTakesTheConvertersModesAndConvertsOnce) {
  EXPECT_TRUE(fmt->FormConverted);
  EXPECT_EQ(fmt->UIMode, 2);
  EXPECT_EQ(fmt->UIDBMode, 2);
  const AnsiString gb = GB("资产"), big5 = rtl::FromUtf8("資產", rtl::CP_BIG5);
  EXPECT_EQ(fmt->ToDisplayText(Variant(gb)).AsString(), big5);
  EXPECT_EQ(fmt->ToStorageText(Variant(big5)).AsString(), gb);
  // Mode 2 turns GB text into BIG5, mode 1 turns BIG5 into GB, and mode 0 returns the text as it
  // came. A value that is not text, such as the integer 7, passes through even in mode 2.
  EXPECT_EQ(fmt->ConvertByMode(2, Variant(gb)).AsString(), big5);
  EXPECT_EQ(fmt->ConvertByMode(1, Variant(big5)).AsString(), gb);
  EXPECT_EQ(fmt->ConvertByMode(0, Variant(gb)).AsString(), gb);
  EXPECT_EQ(fmt->ConvertByMode(2, Variant(7)).AsInteger(), 7);
}

TEST_F(TraditionalInterface, AFormWithoutOwnerStaysAsCompiled) {
  TfrmVRBaseFmt* alone = NewFormatForm(nullptr, false);
  // Without an owner both modes stay 0 although the interface is BIG5, so the hint keeps its GB
  // bytes.
  EXPECT_FALSE(alone->FormConverted);
  EXPECT_EQ(alone->UIMode, 0);
  EXPECT_EQ(alone->UIDBMode, 0);
  EXPECT_EQ(alone->QuickRep1->Hint(), GB("页面"));
}

// ---------------------------------------------------------------- print hook

struct HookedTexts {
  TQRDBText* plain;
  TQRDBText* ownHandler;
  TQRDBIDText* codesWithoutItems;
  TQRDBIDText* codesWithItems;
};

class PrintConversion : public FormatFormTest {
 protected:
  using FormatFormTest::FormatFormTest;
  // Puts four database texts on one band, one for each case the hook has to tell apart: no
  // handler, a handler of its own, codes without items and codes with items.
  HookedTexts AddTexts(TfrmVRBaseFmt* f) {
    auto* band = Create<TQRBand>(f);
    band->SetParent(f->QuickRep1);
    // The generic lambda returns the pointer with its concrete type, so each result fits its
    // member of HookedTexts without a cast. The order of the initializers must follow the order of
    // the members.
    auto text = [&](auto* t) {
      t->SetParent(band);
      return t;
    };
    HookedTexts h{text(Create<TQRDBText>(f)), text(Create<TQRDBText>(f)), text(Create<TQRDBIDText>(f)),
                  text(Create<TQRDBIDText>(f))};
    h.ownHandler->OnPrint = TQRLabelOnPrintEvent::Of<&TfrmVRBaseFmt::OnAsteriskPrint>(f);
    h.codesWithItems->Items()->Add("Y=Yes");
    return h;
  }
};

TEST_F(PrintConversion, WithoutDatabaseConversionNoHookIsSet) {
  HookedTexts h = AddTexts(fmt);
  fmt->BindData();
  // Mode 0 means the stored text already suits the interface, so BindData leaves the print events
  // empty.
  EXPECT_EQ(fmt->UIDBMode, 0);
  EXPECT_FALSE(h.plain->OnPrint.Assigned());
  EXPECT_FALSE(h.codesWithoutItems->OnPrint.Assigned());
}

// Conversion needs the translator, which only a converting interface has.
class TraditionalPrintConversion : public PrintConversion {
 protected:
  TraditionalPrintConversion() : PrintConversion(BigFiveUI()) {}
};

TEST_F(TraditionalPrintConversion, DatabaseTextsWithoutAHandlerOfTheirOwnAreConverted) {
  HookedTexts h = AddTexts(fmt);
  // The mode has to be set before BindData, which looks at it when it decides whether to hook the
  // texts.
  fmt->UIDBMode = 2;  // a GB2312 database under a BIG5 interface
  fmt->BindData();
  const auto hook = TQRLabelOnPrintEvent::Of<&TfrmVRBaseFmt::ConvertPrintText>(fmt);
  // Comparing as TMethod covers the handler and the object it is bound to, so a hook bound to
  // another form would fail.
  EXPECT_EQ(TMethod(h.plain->OnPrint), TMethod(hook));
  EXPECT_EQ(TMethod(h.codesWithoutItems->OnPrint), TMethod(hook));
  EXPECT_EQ(TMethod(h.ownHandler->OnPrint), TMethod(TQRLabelOnPrintEvent::Of<&TfrmVRBaseFmt::OnAsteriskPrint>(fmt)));
  EXPECT_FALSE(h.codesWithItems->OnPrint.Assigned());  // its items are layout texts

  AnsiString value = GB("资产");
  h.plain->OnPrint(h.plain, value);
  EXPECT_EQ(value, rtl::FromUtf8("資產", rtl::CP_BIG5));
}

TEST_F(PrintConversion, TheHookIsTheFormsOwnOverride) {
  TfrmVRBaseFmt* marking = NewFormatForm(TMarkingFmt::StaticClass());
  HookedTexts h = AddTexts(marking);
  // This interface has no translator, so plain ASCII is used and the "!" alone proves the
  // dispatch. The mode is set and the hook called directly, without BindData.
  marking->UIDBMode = 1;
  marking->HookPrintConversion();
  AnsiString value = "ab";
  h.plain->OnPrint(h.plain, value);
  EXPECT_EQ(value, "ab!");
}

// ---------------------------------------------------------------- binding and report events

TEST_F(FormatForm, BindingUsesTheOptionFormsConnection) {
  fmt->BindData();
  EXPECT_EQ(fmt->ClientDataSet1->RemoteServer(), opt->MainMidas);
  // The resource's provider name "pvdMain" is replaced on binding, and the second data set, which
  // had no name, gets one.
  EXPECT_EQ(fmt->ClientDataSet1->ProviderName(), "Provider1");
  EXPECT_EQ(fmt->ClientDataSet2->RemoteServer(), opt->MainMidas);
  EXPECT_EQ(fmt->ClientDataSet2->ProviderName(), "Provider2");
  EXPECT_EQ(fmt->BarCodeSource->DataSet(), fmt->ClientDataSet1);
  EXPECT_EQ(fmt->OpenData(Variant("SELECT 1")), 0);  // the base fetches nothing
}

TEST_F(FormatForm, EveryGenerationCountsItsPagesAndForgetsTheLastRecipients) {
  auto* detail = Create<TQRBand>(fmt);
  detail->SetParent(fmt->QuickRep1);
  detail->SetBandType(rbDetail);
  detail->SetHeight(20);
  // With a new page forced for the detail band, the three rows of the packet give exactly three
  // pages.
  detail->SetForceNewPage(true);
  TDataPacket packet;
  packet.fields = {{"TC001", TPacketFieldKind::String, 4}};
  packet.rows = {{Variant("C401")}, {Variant("C402")}, {Variant("C403")}};
  fmt->ClientDataSet1->SetData(EncodeDataPacket(packet));

  // A leftover recipient and a wrong page count are planted to show that generation starts from an
  // empty list and from zero: the result is 3, not 7 + 3.
  fmt->RecipientPageList->Add("old=a@b||1,;;;");
  fmt->PageCount = 7;
  fmt->QuickRep1->Prepare();
  EXPECT_EQ(fmt->QuickRep1->QRPrinter()->PageCount(), 3);
  EXPECT_EQ(fmt->PageCount, 3);
  EXPECT_EQ(fmt->RecipientPageList->Count(), 0);
  // A second run over the same data must give 3 again; without the reset it would reach 6.
  fmt->QuickRep1->Prepare();
  EXPECT_EQ(fmt->PageCount, 3);

  // Pages generated for a preview report to the progress form.
  fmt->ProgressForm = Create<TQRProgressForm>(fmt);
  // The progress form is assigned before the preview starts, because it is connected to the
  // report's printer while the pages are being generated.
  fmt->QuickRep1->Preview();
  EXPECT_EQ(fmt->QuickRep1->QRPrinter()->ProgressForm(), fmt->ProgressForm);
  EXPECT_EQ(fmt->ProgressForm->QRPrinter(), fmt->QuickRep1->QRPrinter());
  EXPECT_EQ(fmt->PageCount, 3);
}

// ---------------------------------------------------------------- the designer's load event

TEST_F(FormatForm, TheLoadEventArrivesOnceWithThePendingMessages) {
  // The cast is sound because the form is created from exactly this class.
  auto* form = static_cast<TLoadCountingFmt*>(NewFormatForm(TLoadCountingFmt::StaticClass()));
  form->Show();
  // Showing the form merely posts the load event. The count stays 0 until the message queue is
  // processed, so code after Show cannot rely on a loaded layout.
  EXPECT_EQ(form->loads, 0);
  EXPECT_TRUE(form->DreamDesigner1->LoadEventPosted());
  Application->ProcessMessages();
  EXPECT_EQ(form->loads, 1);
  EXPECT_FALSE(form->Visible());  // the load ends with the form hidden
  // A second load message is sent by hand; the count must stay at 1, as the load runs once for
  // each form.
  PostMessage(form->Handle(), DM_LOADCHANGES, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(form->loads, 1);
}

TEST_F(FormatForm, AFormFreedBeforeItsLoadEventIsForgotten) {
  // The form is owned by the option form on purpose: an unowned one would stay in the fixture's
  // list and be freed a second time by TearDown.
  TfrmVRBaseFmt* form = NewFormatForm(TLoadCountingFmt::StaticClass());
  form->Free();
  Application->ProcessMessages();  // the message for the form that went is dropped
  SUCCEED();
}

TEST_F(FormatForm, TheDesignerGivesTheFormsWindowProcedureBack) {
  TfrmVRBaseFmt* form = NewFormatForm();
  TWndMethod own = TWndMethod::Of<&TControl::WndProc>(static_cast<TControl*>(form));
  // The designer has put its own procedure in front of the form's, so the two differ as long as it
  // exists.
  EXPECT_NE(TMethod(form->WindowProc), TMethod(own));
  form->DreamDesigner1->Free();
  // The form still holds the pointer after the designer is freed, so it is cleared before the form
  // is used again.
  form->DreamDesigner1 = nullptr;
  EXPECT_EQ(TMethod(form->WindowProc), TMethod(own));
  // A message sent now must run through the restored procedure; a leftover link to the freed
  // designer would be called here.
  EXPECT_EQ(form->Perform(WM_USER, 0, 0), 0);
}

}  // namespace
