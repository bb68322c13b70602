// The format form: class table, creation and destruction, the owner's
// services, code-page conversion, data binding and the report events.
#include "voucher/vr_base_fmt.h"

#include "lib/host_config.h"
#include "platform/db/client_dataset.h"
#include "platform/db/data_source.h"
#include "platform/db/socket_connection.h"
#include "platform/designer/dream_designer.h"
#include "platform/report/labels.h"
#include "platform/report/progress_form.h"
#include "platform/report/quickrep.h"
#include "platform/vendor/sql_builder.h"

// The strings are the names under which the form resource finds fields and handlers, so a renamed
// component or handler has to change in the resource as well.
KV_REGISTER_CLASS(TfrmVRBaseFmt) {
  c.Field("QuickRep1", &TfrmVRBaseFmt::QuickRep1);
  c.Field("qrLostFocus", &TfrmVRBaseFmt::qrLostFocus);
  c.Field("ClientDataSet1", &TfrmVRBaseFmt::ClientDataSet1);
  c.Field("ClientDataSet2", &TfrmVRBaseFmt::ClientDataSet2);
  c.Field("BarCodeSource", &TfrmVRBaseFmt::BarCodeSource);
  c.Field("SQLReBuilder", &TfrmVRBaseFmt::SQLReBuilder);
  c.Field("memoChCapital", &TfrmVRBaseFmt::memoChCapital);
  c.Field("DreamDesigner1", &TfrmVRBaseFmt::DreamDesigner1);
  c.Field("PopupMenu1", &TfrmVRBaseFmt::PopupMenu1);
  c.Field("miDel", &TfrmVRBaseFmt::miDel);
  c.Method<&TfrmVRBaseFmt::OnAsteriskPrint>("OnAsteriskPrint");
  c.Method<&TfrmVRBaseFmt::BindOnPrint>("BindOnPrint");
  c.Method<&TfrmVRBaseFmt::FormCreate>("FormCreate");
  c.Method<&TfrmVRBaseFmt::FormDestroy>("FormDestroy");
  c.Method<&TfrmVRBaseFmt::QuickRep1Preview>("QuickRep1Preview");
  c.Method<&TfrmVRBaseFmt::QuickRep1StartPage>("QuickRep1StartPage");
  c.Method<&TfrmVRBaseFmt::QuickRep1BeforePrint>("QuickRep1BeforePrint");
  c.Method<&TfrmVRBaseFmt::DreamDesigner1LoadChanges>("DreamDesigner1LoadChanges");
  c.Method<&TfrmVRBaseFmt::DreamDesigner1SaveChanges>("DreamDesigner1SaveChanges");
  c.Method<&TfrmVRBaseFmt::DreamDesigner1ActiveChanged>("DreamDesigner1ActiveChanged");
  c.Method<&TfrmVRBaseFmt::DreamDesigner1ShowProperty>("DreamDesigner1ShowProperty");
  c.Method<&TfrmVRBaseFmt::FormKeyDown>("FormKeyDown");
  c.Method<&TfrmVRBaseFmt::FormClose>("FormClose");
  c.Method<&TfrmVRBaseFmt::PopupMenu1Popup>("PopupMenu1Popup");
  c.Method<&TfrmVRBaseFmt::ShowObjectInsp1Click>("ShowObjectInsp1Click");
  c.Method<&TfrmVRBaseFmt::mnuDOCtoEMFClick>("mnuDOCtoEMFClick");
  c.Method<&TfrmVRBaseFmt::nuAlignToGridClick>("nuAlignToGridClick");
  c.Method<&TfrmVRBaseFmt::nuBringToFrontClick>("nuBringToFrontClick");
  c.Method<&TfrmVRBaseFmt::nuSendToBackClick>("nuSendToBackClick");
  c.Method<&TfrmVRBaseFmt::nuAlignSelectedClick>("nuAlignSelectedClick");
  c.Method<&TfrmVRBaseFmt::nuSizeClick>("nuSizeClick");
  c.Method<&TfrmVRBaseFmt::sss1Click>("sss1Click");
  c.Method<&TfrmVRBaseFmt::miDelClick>("miDelClick");
  c.Method<&TfrmVRBaseFmt::nuSaveClick>("nuSaveClick");
  c.Method<&TfrmVRBaseFmt::nuSaveAsClick>("nuSaveAsClick");
  c.Method<&TfrmVRBaseFmt::nuSaveLocClick>("nuSaveLocClick");
  c.Method<&TfrmVRBaseFmt::nuLoadLocClick>("nuLoadLocClick");
}

namespace {
constexpr int kCapitalWordCount = 20;
constexpr int kUnitOfLastGroup = 15;  // the memo line that is a blank
}  // namespace

// TUserDefIni::GetFormatName returns the same kNewFormat when the user has no default, so its
// fallback answer passes this test.
bool IsNewFormatName(const AnsiString& Name) { return rtl::SameText(Name, kNewFormat); }

TfrmVRBaseFmt::TfrmVRBaseFmt(TComponent* owner) : TKVForm(owner) {}

TfrmVRBaseFmt::~TfrmVRBaseFmt() {
  // FormDestroy sets both pointers to null after deleting, so these deletes do nothing when it has
  // run and free the lists when it has not.
  delete RecipientPageList;
  delete AddedComponents;
}

void TfrmVRBaseFmt::FormCreate(TObject* Sender) {
  TKVForm::FormCreate(Sender);
  // Has to stay ahead of the memo loop below: on a form with an owner the texts are converted
  // here, and the capital words are copied afterwards.
  ReadConverterModes();
  ClientDataSet1->Close();
  // Deleting first lets the handler run again without leaking the earlier list; the same holds for
  // AddedComponents below.
  delete RecipientPageList;
  RecipientPageList = new TStringList();
  {
    TOrvastoIniC config;
    ClientRoot = config.HostPath;
  }
  SendMode = smPrint;
  PictureDPI = 96;
  ConvPicDialog = nullptr;
  SendOutDialog = nullptr;
  KeepLeftMargin = true;
  KeepTopMargin = true;
  TStringList* words = memoChCapital->Lines();
  for (int i = 0; i < kCapitalWordCount; ++i) {
    // A memo with fewer than 20 lines gives empty words for the rest instead of an index past its
    // end.
    AnsiString w = i < words->Count() ? (*words)[i] : AnsiString();
    CapitalWords[static_cast<size_t>(i)] = i == kUnitOfLastGroup ? rtl::Trim(w) : w;
  }
  delete AddedComponents;
  AddedComponents = new TStringList();
  // Adds inserting to the actions the designer already allows; the others stay as they were.
  DreamDesigner1->SetAllowedActions(DreamDesigner1->AllowedActions() | ActionBit(atInsert));
}

void TfrmVRBaseFmt::FormDestroy(TObject*) {
  delete RecipientPageList;
  // The destructor deletes this pointer again, so it must not keep the old address.
  RecipientPageList = nullptr;
  delete AddedComponents;
  AddedComponents = nullptr;
}

TfrmVRBaseOpt& TfrmVRBaseFmt::OptionForm() const {
  // The cast also gives null for a form without an owner, so such an instance raises here from
  // BindData, GetCounter and ExecServerSQL.
  auto* owner = dynamic_cast<TfrmVRBaseOpt*>(Owner());
  if (!owner) throw EInvalidOperation(ClassName() + " " + Name() + " is not owned by a voucher option form");
  return *owner;
}

// ---------------------------------------------------------------- the owner's services

void TfrmVRBaseFmt::GetCounter(const AnsiString& Name, const Variant& Params, Variant& Result) {
  OptionForm().GetCounter(Name, Params, Result);
}

AnsiString TfrmVRBaseFmt::SysParamValue(const AnsiString& Name) const {
  // SysParams is null until the option form hands its list over; until then each name gives an
  // empty value.
  return SysParams ? SysParams->Values(Name) : AnsiString();
}

int TfrmVRBaseFmt::ExecServerSQL(AnsiString& SQL) {
  return OptionForm().AppServer.Call("RunFreeSQL", {Variant(SQL)}).AsInteger();
}

// ---------------------------------------------------------------- code pages

Variant TfrmVRBaseFmt::ToDisplayText(const Variant& V) const { return KvConverter ? KvConverter->ToUI(V) : V; }

// Without a converter both directions return the value unchanged, so display text and storage text
// are then the same.
Variant TfrmVRBaseFmt::ToStorageText(const Variant& V) const { return KvConverter ? KvConverter->FromUI(V) : V; }

Variant TfrmVRBaseFmt::ConvertByMode(uint8_t Direction, const Variant& V) const {
  return KvConverter ? KvConverter->ConvertVariant(Direction, V) : V;
}

void TfrmVRBaseFmt::ReadConverterModes() {
  // The comparison instance of a layout save has no owner: it stays as compiled.
  if (!Owner()) return;
  ConvertFormOnce();
  // BindData reads UIDBMode to decide about the print hooks, so the modes have to be copied before
  // the data is bound. Without an owner both keep their initial 0.
  UIMode = GetUIMode();
  UIDBMode = GetUIDBMode();
}

void TfrmVRBaseFmt::ConvertPrintText(TObject*, AnsiString& Value) {
  // Rewrites the text in place just before it prints. With UIDBMode 1 a BIG5 database text comes
  // out as GB2312.
  Value = VarToStr(ConvertByMode(UIDBMode, Variant(Value)));
}

// Reaches only the components the form owns at the time of the call; a text added later needs
// another call. A hook that is already set stays, so a repeated call does not replace a layout's
// own choice.
void TfrmVRBaseFmt::HookPrintConversion() {
  const auto hook = TQRLabelOnPrintEvent::Of<&TfrmVRBaseFmt::ConvertPrintText>(this);
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    // A TQRDBIDText ends in this branch even when it gets no hook; it is not passed on to the
    // TQRDBText test.
    if (auto* id = dynamic_cast<TQRDBIDText*>(c)) {
      // A code-translating text prints the texts of its items, which are
      // layout texts; only one without items prints a database text.
      if (id->Items()->Count() == 0 && !id->OnPrint.Assigned()) id->OnPrint = hook;
    } else if (auto* text = dynamic_cast<TQRDBText*>(c)) {
      if (!text->OnPrint.Assigned()) text->OnPrint = hook;
    }
  }
}

// ---------------------------------------------------------------- data

void TfrmVRBaseFmt::BindData() {
  TfrmVRBaseOpt& owner = OptionForm();
  // The server is stored in the option form, not here, because ExecServerSQL calls it through that
  // form.
  owner.AppServer = owner.MainMidas->AppServer();
  ClientDataSet1->SetRemoteServer(owner.MainMidas);
  ClientDataSet1->SetProviderName("Provider1");
  ClientDataSet2->SetRemoteServer(owner.MainMidas);
  ClientDataSet2->SetProviderName("Provider2");
  // Mode 0 converts nothing, so the texts can print without a hook.
  if (UIDBMode != 0) HookPrintConversion();
  BarCodeSource->SetDataSet(ClientDataSet1);
}

int TfrmVRBaseFmt::OpenData(const Variant&) { return 0; }

void TfrmVRBaseFmt::OnAsteriskPrint(TObject*, AnsiString&) {}

void TfrmVRBaseFmt::BeforeDesign() {}

// ---------------------------------------------------------------- report events

void TfrmVRBaseFmt::QuickRep1Preview(TObject*) {
  // Generation reports to the progress form; there is no stock preview window.
  QuickRep1->QRPrinter()->SetProgressForm(ProgressForm);
}

void TfrmVRBaseFmt::QuickRep1StartPage(TObject*) { ++PageCount; }

// Starts the counting afresh for every generation. Without the reset, previewing three pages and
// then printing them would leave PageCount at 6 and the recipients' pages listed twice. The list
// must already exist, so FormCreate has to run first.
void TfrmVRBaseFmt::QuickRep1BeforePrint(TObject*, bool&) {
  RecipientPageList->Clear();
  PageCount = 0;
}

// ---------------------------------------------------------------- creation by class

TfrmVRBaseFmt* CreateFormatFormOf(TfrmVRBaseFmtClass Class, TComponent* Owner, const AnsiString& FormatName) {
  if (!Class) throw EInvalidOperation("No format form class is set");
  // The static_cast below checks nothing at run time; this test is what makes it valid.
  if (!Class->InheritsFrom(TfrmVRBaseFmt::StaticClass()))
    throw EInvalidOperation(Class->name + " is no format form class");
  auto* form = static_cast<TfrmVRBaseFmt*>(Class->Create(Owner));
  // The name is set only after Create has returned, so a constructor cannot use it.
  form->FormatName = FormatName;
  return form;
}
