// TfrmBaseGene: the base of every option form, the form on which the user
// enters the query conditions of a report program before printing or
// previewing it. Its virtual operations are the template hooks the voucher
// layers override; most bodies are the procedures of base_gene_u.h.
#pragma once

#include <cstdint>

#include "platform/forms/comctrls.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/imglist.h"
#include "platform/forms/mask.h"
#include "platform/forms/menus.h"
#include "platform/forms/stdctrls.h"
#include "platform/rtl/stringlist.h"
#include "ui/controls/open_win.h"
#include "ui/kv_form.h"

class TSocketConnection;
class TSimpleObjectBroker;
class TwwClientDataSet;
class TExtPageControl;
class TDBLabel;
class TF2Button;
class TSelectPanel;
class TField;

// The virtual-key code of F2, the lookup key.
constexpr Word kLookupKey = 113;

class TfrmBaseGene : public TKVForm {
  KV_CLASS(TfrmBaseGene, TKVForm)
 public:
  explicit TfrmBaseGene(TComponent* owner);
  void AfterConstruction() override;

  // Components of the form resource.
  TPanel* pnlCondition = nullptr;
  TLabel* lblCondition = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TToolButton* btnInsert = nullptr;
  TToolButton* btnOpen = nullptr;
  TToolButton* btnDelete = nullptr;
  TToolButton* ToolButton1 = nullptr;
  TListView* lstCondition = nullptr;
  TSplitter* Splitter1 = nullptr;
  TExtPageControl* pgOption = nullptr;
  TTabSheet* tsOption1 = nullptr;
  TTabSheet* tsOption2 = nullptr;
  TDBLabel* lblToday = nullptr;
  TMaskEdit* edPrintDate = nullptr;
  TF2Button* btnPrintDate = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* btnOk = nullptr;
  TButton* btnCancel = nullptr;
  TSocketConnection* MainMidas = nullptr;
  TSimpleObjectBroker* ObjBroker = nullptr;
  TPopupMenu* muOperation = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* N3 = nullptr;
  TPopupMenu* mnList = nullptr;
  TMenuItem* N7 = nullptr;
  TMenuItem* N8 = nullptr;
  TMenuItem* N9 = nullptr;
  TMenuItem* N10 = nullptr;
  TwwClientDataSet* ClientDataSet1 = nullptr;
  TImageList* ImageList1 = nullptr;
  TImageList* ImageList2 = nullptr;

  // Fields, in declared order.
  Variant Manager;
  Variant ComF2Window;
  Variant ComValidator;
  Variant ComCounter;
  int DateStyle = 0;
  AnsiString DateSep;
  uint8_t ServiceFlags = 0;
  AnsiString UserID;
  AnsiString RightsElement2;
  AnsiString UserGroup;
  AnsiString CompanyID;
  AnsiString SysTitle;
  AnsiString DBName;
  AnsiString VersionText;
  TStringList* SysParams = nullptr;
  AnsiString ServerProgID;
  int EnvCount = 0;
  AnsiString ProgramTitle;
  int ConditionCount = 0;
  AnsiString ProgramID;
  AnsiString ProgramName;
  std::vector<TControl*>* PageEndControls = nullptr;
  AnsiString ProgramKind;
  int BaseConditionCount = 0;
  Variant RunArrays;
  AnsiString MsgCodes;
  AnsiString MsgTexts;
  Variant Preset;
  bool PresetByName = false;
  bool PresetAutoRun = false;
  HWND HostWindow = 0;
  TStringList* SavedColors = nullptr;
  AnsiString DateFields;
  AnsiString YearMonthFields;
  TStringList* SavedDateHandlers = nullptr;
  TNotifyEvent OnDateFieldEnter;
  TNotifyEvent OnDateFieldExit;
  TStringList* SavedButtonHandlers = nullptr;
  TNotifyEvent OnRequiredExit;
  bool CheckFailed = false;
  bool CostRight = false;
  bool ExtraRight = false;
  AnsiString RightsText;
  TWinControl* LastFocused = nullptr;
  bool QuietMessages = false;
  Variant ReturnData;
  int ReturnCode = 0;
  bool SystemPageReady = false;
  Variant AppServer;
  int VersionType = 0;
  AnsiString SchemeSpec;
  bool OptionNamesReady = false;
  WideString BaseLimited;
  AnsiString ModuleFileName;
  bool LocalAppServer = false;
  AnsiString RequiredFields;
  TStringList* DateEnvList = nullptr;

  bool WantLog() const { return wantLog_; }
  void SetWantLog(bool v) { wantLog_ = v; }

  // Virtual operations, in this order after those of TKVForm.
  virtual void InitSystemPage();
  virtual bool CollectRunArrays();
  virtual void InitProgramInfo();
  virtual void FillPhrase(TWinControl* control);
  virtual void SetRequiredFields(const AnsiString& list);
  virtual bool RunServerProgram(const AnsiString& v1, const AnsiString& v2, const AnsiString& v3,
                                const AnsiString& v4, const AnsiString& v5, const AnsiString& v6,
                                const AnsiString& v7, const AnsiString& v8, const Variant& v9, int v10,
                                const AnsiString& v11);
  virtual void ConvertDataSetLabels();
  virtual void ConnectServices();
  virtual bool Setup(const Variant& Params);
  virtual void SpareHook1() {}
  virtual bool GetOptionInfo(Variant& Info, int Count);
  virtual bool ApplyPresetValues(const Variant& Values) { return false; }
  virtual void SpareHook2() {}
  virtual bool GetEnvSetting(Variant& Env, int Count);
  virtual bool GetOptions(Variant& Options, int Count);
  virtual void ApplyRights() {}
  virtual void F2Lookup(const AnsiString& Name, const AnsiString& Kind, const Variant& Cond, const AnsiString& Text,
                        bool Multi, Variant& Result);
  virtual void AfterConnect(TSocketConnection* Connection) {}
  virtual bool SaveConditionValues(const AnsiString& Spec, const AnsiString& SchemeName, bool Replace);
  virtual bool LoadConditionValues(const AnsiString& Spec, const AnsiString& ValueText);
  virtual void RefreshConditionList();
  virtual bool AfterLoadCondition() { return true; }
  virtual bool RunPresetMode(int Mode) { return true; }
  virtual void BeforeSetValue(TComponent* Component, const AnsiString& Value) {}
  virtual void AfterSetValue(TComponent* Component, const AnsiString& Value) {}
  // Dynamic operations of the runtime, here ordinary virtual ones.
  virtual void OpenLookupFor(Word Key, TWinControl* Control);
  virtual void GetHostServices();
  virtual void GetF2Window();

  // Start-up and presets.
  void ApplyPreset(const Variant& Params);
  bool CheckPresetNames(const Variant& Values);
  void SetModuleFileName(const AnsiString& Path);
  bool IsDLL() const;
  AnsiString ProgramIDFromModule() const;
  void SetProgramID(const AnsiString& ID);
  void SetFormTitle(const AnsiString& Title);
  void ReadStartParams(const Variant& Params);
  void SetCompanyID(const AnsiString& Text) { CompanyID = Text; }
  void FlattenF2Buttons();
  Variant ConvertToUI(const Variant& V) const;
  Variant ConvertDBToUI(const Variant& V) const;
  Variant ConvertVariant(uint8_t Direction, const Variant& V) const;

  // Coded messages.
  void CollectMessage(const AnsiString& Code);
  void CollectException(const AnsiString& Message);
  AnsiString GetMessageText(const AnsiString& Type, const AnsiString& Number);
  int ShowMsg(const AnsiString& Type, const AnsiString& Number, TMsgDlgButtons Buttons,
              const std::vector<Variant>& Args);
  int ShowMessageDialog(const AnsiString& Text, TMsgDlgType DlgType, TMsgDlgButtons Buttons);

  // Host services.
  AnsiString GetSysParam(const AnsiString& Name);
  int GetDateStyle();
  AnsiString GetDateSeparator();
  AnsiString LoadProgramName();
  bool DataQuery(const AnsiString& Name, const AnsiString& Kind, bool IsQuery, Variant& Result, const Variant& Key);
  void GetCounter(const AnsiString& Name, const Variant& Params, Variant& Result);
  void OpenPanelLookup(TWinControl* Control, const AnsiString& Name, const AnsiString& Kind, const Variant& Cond,
                       const AnsiString& Text, bool AllColumns);
  AnsiString PickDate(const AnsiString& Text);
  bool ShowHelp();

  // Application-server connection and rights.
  bool PrepareConnection(TSocketConnection* Connection, TSimpleObjectBroker* Broker);
  bool ConnectAppServer();
  void ApplyPowerData(const Variant& Data);

  // Counts.
  void SetConditionCount(int N);

  // Dates, year-months and edit masks (base_gene_dates.cpp).
  AnsiString GetDateEditMask();
  AnsiString GetYearMonthEditMask();
  AnsiString GetBlankDateText();
  AnsiString GetBlankYearMonthText();
  // "YYYYMMDD" ("YYYYMM") of a display text; "" for a blank text; the text
  // unchanged when it does not parse.
  AnsiString DateToStorage(const AnsiString& Text);
  AnsiString YearMonthToStorage(const AnsiString& Text);
  // On entering: the date mask or blank text; on leaving: the check ("E;000005").
  bool CheckDateValue(TWinControl* Control, bool IsEnter);
  bool CheckYearMonthValue(TWinControl* Control, bool IsEnter);
  void SetDateFields(const AnsiString& List);
  void HookDateFields(const AnsiString& List);
  void UnhookDateFields(const AnsiString& List);
  void CheckDateField(TWinControl* Control, const AnsiString& EventName);
  // The handler saved for a component's event (name.Event.Code / .Data); nil parts when absent.
  TMethod GetSavedHandler(TStringList* List, TComponent* Component, const AnsiString& EventName);
  TMethod GetEventHandler(TComponent* Component, const AnsiString& EventName);
  bool IsPageEndControl(TControl* Control);

  // Condition values from controls (base_gene_conditions.cpp).
  void PutDateRange(const AnsiString& From, const AnsiString& To, Variant& Arr, int Index);
  bool IsRangeInput(TSelectPanel* Panel);
  void PutPanelValue(TSelectPanel* Panel, Variant& Arr, int Index);

  // Required fields (base_gene_required.cpp).
  void RestoreControlColors(TWinControl* Container);
  // Take over or give back the OnClick of the run buttons (btnOk, btnQuery,
  // btnDesign, btnPeriod); the list is not read.
  void HookRequiredButtons(const AnsiString& List);
  void UnhookRequiredButtons(const AnsiString& List);
  // Checks the required fields and then runs the button's own handler.
  void CheckRequiredOnClick(TObject* Sender, const AnsiString& EventName = "OnClick");
  // Keeps a handler under name.Event.Code / .Data (read back by GetSavedHandler).
  void SaveEventHandler(TStringList* List, TComponent* Component, const AnsiString& EventName,
                        const TMethod& Method);

  // Condition-scheme values (base_gene_scheme_values.cpp).
  // The value text of a date field: its storage date(s) moved by its entry in DateEnvList.
  AnsiString DateEnvValue(TComponent* Component);
  // "component.property" split at the first "."; False unless both parts are there.
  bool SplitCompProp(const AnsiString& Entry, AnsiString& CompName, AnsiString& PropName);
  // The panel's value rows: caption, #1 before each sub-item, #4 after each row.
  AnsiString ListItemsToText(TSelectPanel* Panel);
  // Refills the panel's rows from field FieldNo (#3-separated) of Line; False on a failure.
  bool TextToListItems(const AnsiString& Line, TSelectPanel* Panel, int FieldNo);

  // The scheme pane (base_gene_schemes.cpp).
  // The list as a showing fills it: its columns and rows. A list that cannot
  // be read is left empty, so the form still shows.
  void ShowConditionList();
  // Calls the form's published method of that name with Sender; nothing when there is none.
  void CallPublishedMethod(const AnsiString& Name, TObject* Sender);

  // Keyboard, pages and dataset texts (base_gene_keys.cpp).
  void FireControlEvent(TWinControl* Control, const AnsiString& EventName);
  void FieldGetText(TField* Sender, AnsiString& Text, bool DisplayText);
  void FieldSetText(TField* Sender, const AnsiString& Text);

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormKeyPress(TObject* Sender, char& Key);
  void FormResize(TObject* Sender);
  void btnOkClick(TObject* Sender);
  void btnCancelClick(TObject* Sender);
  void btnOpenClick(TObject* Sender);
  void btnDeleteClick(TObject* Sender);
  void btnInsertClick(TObject* Sender);
  void ToolButton1Click(TObject* Sender);
  void pgOptionChange(TObject* Sender);
  void pgOptionChanging(TObject* Sender, bool& AllowChange);
  void tsOption2Show(TObject* Sender);
  void lstConditionEdited(TObject* Sender, TListItem* Item, AnsiString& S);
  void lstConditionKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ViewIconExecute(TObject* Sender);
  void ViewSmallIconExecute(TObject* Sender);
  void ViewListExecute(TObject* Sender);
  void ViewReportExecute(TObject* Sender);
  void DateFieldEnter(TObject* Sender);
  void DateFieldExit(TObject* Sender);
  void RequiredFieldExit(TObject* Sender);

  void WndProc(TMessage& Message) override;

 private:
  bool wantLog_ = false;
};
