/*
 * Carries an option form from creation through start-up to destruction. FormCreate sets the
 * defaults; Setup makes the lists, reads the start parameters, obtains the host services and then
 * connects the application server. ApplyPreset has to follow Setup, which resets the preset
 * fields. Start-up failures are collected as messages and reported by result or by a posted
 * WM_CLOSE. FormDestroy releases what FormCreate and Setup acquired.
 */
#include "platform/rtl/codepage.h"
#include "optionforms/base_gene.h"

#include "lib/string_helpers.h"
#include "lib/property_access.h"
#include "optionforms/base_gene_u.h"
#include "platform/db/socket_connection.h"
#include "platform/db/client_dataset.h"
#include "platform/db/object_broker.h"
#include "platform/forms/application.h"
#include "platform/os/file_names.h"
#include "platform/os/regional_settings.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"

// The form resource finds members by these strings, so a renamed member must keep its string, and
// a new component or handler needs an entry here.
KV_REGISTER_CLASS(TfrmBaseGene) {
  c.Field("pnlCondition", &TfrmBaseGene::pnlCondition);
  c.Field("lblCondition", &TfrmBaseGene::lblCondition);
  c.Field("ToolBar1", &TfrmBaseGene::ToolBar1);
  c.Field("btnInsert", &TfrmBaseGene::btnInsert);
  c.Field("btnOpen", &TfrmBaseGene::btnOpen);
  c.Field("btnDelete", &TfrmBaseGene::btnDelete);
  c.Field("ToolButton1", &TfrmBaseGene::ToolButton1);
  c.Field("lstCondition", &TfrmBaseGene::lstCondition);
  c.Field("Splitter1", &TfrmBaseGene::Splitter1);
  c.Field("pgOption", &TfrmBaseGene::pgOption);
  c.Field("tsOption1", &TfrmBaseGene::tsOption1);
  c.Field("tsOption2", &TfrmBaseGene::tsOption2);
  c.Field("lblToday", &TfrmBaseGene::lblToday);
  c.Field("edPrintDate", &TfrmBaseGene::edPrintDate);
  c.Field("btnPrintDate", &TfrmBaseGene::btnPrintDate);
  c.Field("Panel1", &TfrmBaseGene::Panel1);
  c.Field("btnOk", &TfrmBaseGene::btnOk);
  c.Field("btnCancel", &TfrmBaseGene::btnCancel);
  c.Field("MainMidas", &TfrmBaseGene::MainMidas);
  c.Field("ObjBroker", &TfrmBaseGene::ObjBroker);
  c.Field("muOperation", &TfrmBaseGene::muOperation);
  c.Field("N2", &TfrmBaseGene::N2);
  c.Field("N3", &TfrmBaseGene::N3);
  c.Field("mnList", &TfrmBaseGene::mnList);
  c.Field("N7", &TfrmBaseGene::N7);
  c.Field("N8", &TfrmBaseGene::N8);
  c.Field("N9", &TfrmBaseGene::N9);
  c.Field("N10", &TfrmBaseGene::N10);
  c.Field("ClientDataSet1", &TfrmBaseGene::ClientDataSet1);
  c.Field("ImageList1", &TfrmBaseGene::ImageList1);
  c.Field("ImageList2", &TfrmBaseGene::ImageList2);
  c.Bool("WantLog", &TfrmBaseGene::WantLog, &TfrmBaseGene::SetWantLog, false);
  c.Event("OnDateFieldEnter", &TfrmBaseGene::OnDateFieldEnter);
  c.Event("OnDateFieldExit", &TfrmBaseGene::OnDateFieldExit);
  c.Event("OnRequiredExit", &TfrmBaseGene::OnRequiredExit);
  c.Method<&TfrmBaseGene::FormCreate>("FormCreate");
  c.Method<&TfrmBaseGene::FormShow>("FormShow");
  c.Method<&TfrmBaseGene::FormClose>("FormClose");
  c.Method<&TfrmBaseGene::FormDestroy>("FormDestroy");
  c.Method<&TfrmBaseGene::FormKeyDown>("FormKeyDown");
  c.Method<&TfrmBaseGene::FormKeyPress>("FormKeyPress");
  c.Method<&TfrmBaseGene::FormResize>("FormResize");
  c.Method<&TfrmBaseGene::btnOkClick>("btnOkClick");
  c.Method<&TfrmBaseGene::btnCancelClick>("btnCancelClick");
  c.Method<&TfrmBaseGene::btnOpenClick>("btnOpenClick");
  c.Method<&TfrmBaseGene::btnDeleteClick>("btnDeleteClick");
  c.Method<&TfrmBaseGene::btnInsertClick>("btnInsertClick");
  c.Method<&TfrmBaseGene::ToolButton1Click>("ToolButton1Click");
  c.Method<&TfrmBaseGene::pgOptionChange>("pgOptionChange");
  c.Method<&TfrmBaseGene::pgOptionChanging>("pgOptionChanging");
  c.Method<&TfrmBaseGene::tsOption2Show>("tsOption2Show");
  c.Method<&TfrmBaseGene::lstConditionEdited>("lstConditionEdited");
  c.Method<&TfrmBaseGene::lstConditionKeyDown>("lstConditionKeyDown");
  c.Method<&TfrmBaseGene::ViewIconExecute>("ViewIconExecute");
  c.Method<&TfrmBaseGene::ViewSmallIconExecute>("ViewSmallIconExecute");
  c.Method<&TfrmBaseGene::ViewListExecute>("ViewListExecute");
  c.Method<&TfrmBaseGene::ViewReportExecute>("ViewReportExecute");
  c.Method<&TfrmBaseGene::DateFieldEnter>("DateFieldEnter");
  c.Method<&TfrmBaseGene::DateFieldExit>("DateFieldExit");
  c.Method<&TfrmBaseGene::RequiredFieldExit>("RequiredFieldExit");
}

TfrmBaseGene::TfrmBaseGene(TComponent* owner) : TKVForm(owner) {}

// FlattenF2Buttons walks the components that exist at this moment, hence the inherited step first;
// buttons added later keep their own style.
void TfrmBaseGene::AfterConstruction() {
  TKVForm::AfterConstruction();
  FlattenF2Buttons();
}

void TfrmBaseGene::FormCreate(TObject* Sender) {
  TKVForm::FormCreate(Sender);
  if (GetSystemCodePage() == "950") {
    // The runtime's date separator follows the locale's; ours is the
    // regional setting, already taken from the locale configuration.
    os::RegionalSettings();
  }
  Application->SetHintHidePause(500000);
  VersionText = "870401-0.00.00";
  // An empty CompanyID is also the mark that Setup has not run yet.
  CompanyID.clear();
  ProgramID.clear();
  ProgramName.clear();
  RequiredFields.clear();
  DateFields.clear();
  YearMonthFields.clear();
  // These assignments replace whatever the three events held before, so a form wanting other
  // handlers must set them after this point.
  OnDateFieldEnter = TNotifyEvent::Of<&TfrmBaseGene::DateFieldEnter>(this);
  OnDateFieldExit = TNotifyEvent::Of<&TfrmBaseGene::DateFieldExit>(this);
  OnRequiredExit = TNotifyEvent::Of<&TfrmBaseGene::RequiredFieldExit>(this);
  CheckFailed = false;
  SystemPageReady = false;
  LastFocused = this;
  QuietMessages = false;
  ConvertDataSetLabels();
  DateEnvList = new TStringList();
  for (int i = 0; i < ComponentCount(); ++i) SetStrPropByName(Components(i), "ImeName", "");
}

// Deleting a null pointer does nothing, so this also works for a form whose Setup never ran or
// stopped early.
void TfrmBaseGene::FormDestroy(TObject*) {
  delete PageEndControls;
  PageEndControls = nullptr;
  delete SysParams;
  SysParams = nullptr;
  delete SavedColors;
  SavedColors = nullptr;
  delete SavedDateHandlers;
  SavedDateHandlers = nullptr;
  delete SavedButtonHandlers;
  SavedButtonHandlers = nullptr;
  ComF2Window = Variant();
  ComValidator = Variant();
  ComCounter = Variant();
  // With a local application server MainMidas is left alone; otherwise the connection is closed
  // before the AppServer reference is dropped.
  if (!LocalAppServer && MainMidas) MainMidas->SetConnected(false);
  AppServer = Variant();
  Manager = Variant();
  delete DateEnvList;
  DateEnvList = nullptr;
}

void TfrmBaseGene::FormShow(TObject* Sender) {
  TKVForm::FormShow(Sender);
  // SetProgramID stores the title without touching the caption, so it becomes visible here.
  SetCaption(ProgramTitle + "[" + SysTitle + "]");
  if (pgOption && pgOption->PageCount() > 0) {
    pgOption->SetActivePageIndex(0);
    // Called directly so that the first page gets the same handling as a page the user changes to.
    pgOptionChange(pgOption);
  }
  ConvertFormOnce();
  ShowConditionList();
}

// Closing frees the form, also when Setup posted the WM_CLOSE; a pointer to it is invalid
// afterwards.
void TfrmBaseGene::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

// The click that ApplyPreset makes for an automatic run ends here without effect unless another
// handler is bound to btnOk.
void TfrmBaseGene::btnOkClick(TObject*) {}

void TfrmBaseGene::btnCancelClick(TObject*) { Close(); }

void TfrmBaseGene::SetModuleFileName(const AnsiString& Path) {
  ModuleFileName = Path;
  // IsDLL reads the path stored just above. A stand-alone program has no host to call Setup, so it
  // starts itself with three fixed parameters; their upper bound is 2, which leaves HostWindow at
  // 0.
  if (!IsDLL()) Setup(Variant::ArrayOf({"796", "QVTest60", "QVTest60"}));
}

// Before SetModuleFileName has run the path is empty and the answer is false. The comparison
// ignores case.
bool TfrmBaseGene::IsDLL() const {
  // A shared library counts as the DLL case.
  AnsiString ext = os::ExtractFileExt(ModuleFileName);
  return rtl::SameText(ext, ".Dll") || rtl::SameText(ext, ".so");
}

AnsiString TfrmBaseGene::ProgramIDFromModule() const {
  AnsiString name = os::ExtractFileName(ModuleFileName);
  // Drops the extension with its dot and one more character for a library, two for an executable:
  // "ABCD012P.dll" gives 12 - 4 - 1 = 7, so "ABCD012". The sizes are made signed because a short
  // name can give a negative count, which the minimum of 6 then replaces.
  int n = static_cast<int>(name.size()) - static_cast<int>(os::ExtractFileExt(name).size()) - (IsDLL() ? 1 : 2);
  return rtl::Copy(name, 1, std::max(n, 6));
}

// The ID "abcr01" is kept as "ABCR01" and gives the server name "ABCR01S.Class1".
void TfrmBaseGene::SetProgramID(const AnsiString& ID) {
  ProgramID = rtl::UpperCase(ID);
  ServerProgID = ProgramID + "S.Class1";
  ProgramTitle = LoadProgramName();
}

void TfrmBaseGene::SetFormTitle(const AnsiString& Title) {
  AnsiString t = Title;
  // The notice becomes part of ProgramTitle, not just of the caption, so it is still there when
  // FormShow builds the caption again.
  if (!IsDLL()) t += GetLangMessage(false, "TfrmBaseGene", "sExeVer", GB("[您现在运行的是Exe版本!]"));
  ProgramTitle = t;
  SetCaption(ProgramTitle + "[" + SysTitle + "]");
}

// The company goes through a local variable so that SetCompanyID runs even after a failed read.
// With two elements, user and company are set and DBName keeps its old value; with none, CompanyID
// becomes empty and Setup may be called again.
void TfrmBaseGene::ReadStartParams(const Variant& Params) {
  AnsiString company;
  try {
    UserID = Params[0].AsString();
    company = Params[1].AsString();
    DBName = Params[2].AsString();
  } catch (const Exception&) {
    // Too few elements, or one that is no text: the values read so far stay.
  }
  SetCompanyID(company);
}

void TfrmBaseGene::FlattenF2Buttons() {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TF2Button*>(Components(i))) b->SetFlat(true);
}

// Without a converter this and the next two hand the value back unchanged.
Variant TfrmBaseGene::ConvertToUI(const Variant& V) const { return KvConverter ? KvConverter->ToUI(V) : V; }
Variant TfrmBaseGene::ConvertDBToUI(const Variant& V) const { return KvConverter ? KvConverter->DBToUI(V) : V; }
Variant TfrmBaseGene::ConvertVariant(uint8_t Direction, const Variant& V) const {
  return KvConverter ? KvConverter->ConvertVariant(Direction, V) : V;
}

namespace {
// The pointer must be null or own its list, since the old list is deleted; taking it by reference
// lets the form's field receive the new one.
template <class T>
void ReplaceWithNew(T*& list) {
  delete list;
  list = new T();
}
}  // namespace

bool TfrmBaseGene::Setup(const Variant& Params) {
  // A second call after the company was read changes nothing and answers false, even if the first
  // one succeeded.
  if (!CompanyID.empty()) return false;
  bool result = true;
  try {
    // A Setup that failed before the company was read may run again: its
    // lists are replaced, not left behind.
    ReplaceWithNew(SysParams);
    ReplaceWithNew(PageEndControls);
    ReplaceWithNew(SavedColors);
    ReplaceWithNew(SavedDateHandlers);
    ReplaceWithNew(SavedButtonHandlers);
    ComF2Window = Variant();
    ComValidator = Variant();
    ComCounter = Variant();
    BaseConditionCount = 1;
    CollectException("");
    if (edPrintDate) edPrintDate->SetText("");
    Preset = Variant::Null();
    PresetByName = true;
    PresetAutoRun = false;

    // The host's window handle is optional: elements 0 to 2 give an upper bound of 2 and the
    // handle 0, while a fourth element is taken as the handle.
    HostWindow = Params.HighBound() >= 3 ? static_cast<HWND>(Params[3].AsInt64()) : 0;

    Hide();
    ReadStartParams(Params);
    ConnectServices();

    // Characters 4 to 6 of the form's name must match the first three of the program ID, ignoring
    // case: "frmAbcR01" fits "ABCR01". This ties the loaded form to the program it was started as.
    AnsiString formPart = rtl::Copy(Name(), 4, 3);
    AnsiString idPart = rtl::Copy(ProgramID, 1, 3);
    if (!rtl::SameText(formPart, idPart)) {
      CollectMessage("E;000036");
      // Posted, not closed directly: closing frees the form, and Setup is still running on it.
      PostMessage(Handle(), WM_CLOSE, 0, 0);
    } else {
      // PrepareConnection is to start from a closed connection, whatever state it was in before.
      if (MainMidas) MainMidas->SetConnected(false);
      bool reached = false;
      if (PrepareConnection(MainMidas, ObjBroker)) {
        // Despite its name this hook runs before ConnectAppServer, and before the server name is
        // tested, so an override can still change that name. An empty name counts as not reached.
        AfterConnect(MainMidas);
        if (MainMidas && !MainMidas->ServerName().empty()) reached = ConnectAppServer();
      }
      if (!reached) {
        CollectMessage("E;000006");
        result = false;
        PostMessage(Handle(), WM_CLOSE, 0, 0);
      }
    }
  } catch (const Exception& e) {
    // No WM_CLOSE is posted on this path; the caller learns of the failure from the false result
    // and the collected text.
    CollectException(e.Message());
    result = false;
  }
  return result;
}

// The order matters: GetHostServices has to provide Manager before VersionType is asked of it. An
// override that replaces these steps must keep that sequence.
void TfrmBaseGene::ConnectServices() {
  SaveControlColors(*this, this);
  GetHostServices();
  VersionType = Manager.Call("VersionType").AsInteger();
  InitProgramInfo();
  GetF2Window();
}

// Params[1] holds [mode, [by name, values]]. With accepted values, mode 0 runs nothing, 1 and 2
// click btnOk, and 3 or more goes to RunPresetMode instead. A preset that is blank or no array
// returns at once, before the form is converted.
void TfrmBaseGene::ApplyPreset(const Variant& Params) {
  Preset = Params[1];
  if (Preset.IsEmptyOrNull() || !Preset.IsArray()) return;
  int mode = Preset[0].AsInteger();
  bool accepted = false;
  PresetAutoRun = false;
  const Variant& body = Preset[1];
  if (body.IsArray()) {
    PresetByName = body[0].AsBoolean();
    Variant values = body[1];
    if (!values.IsEmptyOrNull() && values.IsArray())
      accepted = PresetByName ? CheckPresetNames(values) : ApplyPresetValues(values);
    PresetAutoRun = accepted && mode != 0;
  }
  if (!FormConverted) {
    ConvertFormOnce();
    if (GetSystemCodePage() == "950" && KvConverter) SetFormTitle(KvConverter->StrToBIG5(ProgramTitle));
  }
  if (mode > 2 && accepted) {
    RunPresetMode(mode);
  } else if (PresetAutoRun && btnOk) {
    btnOk->Click();
  }
}

bool TfrmBaseGene::CheckPresetNames(const Variant& Values) {
  bool ok = false;
  if (!Values.IsEmptyOrNull()) {
    try {
      Variant names = Values[0];
      // An empty list of names is refused; otherwise the loop stops at the first entry that does
      // not fit. Element 1 of each entry is the component's name.
      ok = names.HighBound() >= names.LowBound();
      for (int i = names.LowBound(); ok && i <= names.HighBound(); ++i) {
        TComponent* c = FindComponent(names[i][1].AsString());
        bool fits = false;
        try {
          // One way of holding a value is enough; a name that finds no component fails before the
          // property tests are reached.
          fits = c && (IsSelectPanel(c) || dynamic_cast<TCustomComboBox*>(c) || HasPropByName(c, "ItemIndex") ||
                       HasPropByName(c, "Checked") || HasPropByName(c, "Text") || HasPropByName(c, "Lines"));
        } catch (...) {
          // A property test that raises marks just this component as unfit, which then ends the
          // loop through ok.
          fits = false;
        }
        ok = fits;
      }
    } catch (const Exception&) {
      ok = false;
    }
  }
  if (!ok) CollectMessage("W;000014");
  return ok;
}

void TfrmBaseGene::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_OPENWIN:
      // Only a live control of ours is taken from the message.
      OpenLookupFor(kLookupKey, dynamic_cast<TWinControl*>(ControlFromLParam(Message.LParam)));
      return;
    case WM_MOVE:
      TKVForm::WndProc(Message);
      // Makes the host window paint its pending area at once, so it does not stay blank while this
      // form is dragged across it.
      UpdateWindow(HostWindow);
      return;
    case CM_FOCUSCHANGED:
      // Recorded before the inherited handling, so code that runs from there already sees the new
      // control.
      LastFocused = ActiveControl();
      TKVForm::WndProc(Message);
      return;
    default:
      TKVForm::WndProc(Message);
  }
}

// The base knows a lookup for the print date only and does not read the key; other controls just
// receive the focus. The focus moves first, so leaving the previous control is dealt with before
// the date is picked.
void TfrmBaseGene::OpenLookupFor(Word, TWinControl* Control) {
  if (!Control) return;
  if (Control->CanFocus()) Control->SetFocus();
  if (Control == edPrintDate) edPrintDate->SetText(PickDate(edPrintDate->Text()));
}
