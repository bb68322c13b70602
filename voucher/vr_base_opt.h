// TfrmVRBaseOpt: the voucher option form. It turns the option form into a
// voucher printer: the stored layout ("format") to print with, the send
// options, the buttons Preview, Design, Printer setup and Paper size, the
// user's identity and rights from the application server, and the nine
// virtual operations that the report run, the voucher-type layer and each
// voucher program override or call.
#pragma once

#include <cstdint>

#include "optionforms/base_gene.h"

class TRadioGroup;
// The format form (the layout a voucher is printed with); FormatClass names
// the class of it that a voucher program prints with.
class TfrmVRBaseFmt;

// How a run's output leaves the system.
enum TVRSendMode : uint8_t { smPrint, smEmail, smFax };

// The entry of the format list that stands for the compiled layout of the
// format-form class; after a deletion the list shows it in upper case.
inline constexpr const char* kNewFormat = "<New>";
inline constexpr const char* kNewFormatAfterDelete = "<NEW>";
// The longest format name, in bytes.
constexpr int kFormatNameMaxBytes = 20;

class TfrmVRBaseOpt : public TfrmBaseGene {
  KV_CLASS(TfrmVRBaseOpt, TfrmBaseGene)
 public:
  explicit TfrmVRBaseOpt(TComponent* owner);
  ~TfrmVRBaseOpt() override;

  // Components added to the inherited resource.
  TMemo* moPaperSize = nullptr;
  TMemo* moUnits = nullptr;
  TTabSheet* tsFEP = nullptr;
  TRadioGroup* rgSendType = nullptr;
  TDBLabel* lblSendStatus = nullptr;
  TDBLabel* lblSendWay = nullptr;
  TDBLabel* lblFaxEmail = nullptr;
  TComboBox* cboSendStatus = nullptr;
  TComboBox* cboSendWay = nullptr;
  TEdit* edtFaxEmailData = nullptr;
  TLabel* lblFormStyleName = nullptr;
  TComboBox* cboFormStyleName = nullptr;
  TF2Button* btnDelFormStype = nullptr;
  TLabel* lblDateType = nullptr;
  TComboBox* cboDateType = nullptr;
  TButton* btnPreview = nullptr;
  TButton* btnDesign = nullptr;
  TButton* btnPrintSetup = nullptr;
  TButton* btnPaperSize = nullptr;

  // Fields, in declared order.
  TClass FormatClass = nullptr;        // a class of TfrmVRBaseFmt; its name keys the stored layouts
  TfrmVRBaseFmt* DesignForm = nullptr;  // the format form open for layout design
  TStringList* CompanyLines = nullptr;  // the company's master row, owned
  AnsiString MainTable;
  int PrinterIndex = -1;
  AnsiString SQLSelect;
  AnsiString SQLFrom;
  AnsiString SQLWhere;
  AnsiString SQLGroupBy;
  AnsiString SQLOrderBy;
  AnsiString SQLJoin;
  bool SQLBuilderEnabled = true;
  uint8_t SQLType = 0;
  Variant PowerData;
  bool ExtensionColumns = false;
  AnsiString FormatConditionSpec;
  AnsiString TabuloDataPath;
  AnsiString SendWaySpec;
  TVRSendMode SendMode = smPrint;
  AnsiString SendKeyField;
  AnsiString SendAddressField;
  AnsiString SendCountColumn;
  AnsiString SendStatusValue;
  AnsiString LastDefaultFormat;

  // New virtual operations, in this order after those of TfrmBaseGene.
  // The program's default format, the send page and its start values.
  virtual void InitFormatOptions();
  // Runs the report over the form's current conditions: preview or print.
  virtual bool RunReport(bool Preview);
  // Prints or previews the one voucher named by the key [type, number].
  virtual bool RunWithParams(const Variant& Key, bool Preview);
  // Appends the option controls that condition schemes save to SchemeSpec.
  virtual void CollectOptionControls();
  // Mode 0: Conditions is OptionInfo; mode 1: a voucher key. The base keeps
  // the send status of mode 0 and clears it for mode 1.
  virtual void BuildSQL(int Mode, const Variant& Conditions, Variant& SQL);
  virtual void AfterDataFound(TfrmVRBaseFmt* FormatForm);
  virtual void CompleteSQL(Variant& SQL);
  // Builds and completes the statement of the current conditions and drops it; 0.
  virtual int BuildSQLOnly();
  // Writes the one voucher's pages to picture or PDF files.
  virtual bool ExportWithParams(const Variant& Key, int Kind, int DPI, const AnsiString& Path,
                                const AnsiString& Extra);

  // Overrides of TfrmBaseGene; each runs the inherited operation first.
  void InitProgramInfo() override;
  bool Setup(const Variant& Params) override;
  bool GetOptionInfo(Variant& Info, int Count) override;
  bool GetOptions(Variant& Options, int Count) override;
  void ApplyRights() override;

  // The format list.
  void SetFormatClass(TClass C);
  void RefreshFormatList();
  void ReloadFormatList();
  AnsiString FormatClassName() const;
  bool FormatConditionMatches(const AnsiString& Condition);
  // Selects the format of that name (ignoring case); none when it is not listed.
  void SelectFormat(const AnsiString& Name);
  // The user's default format for a voucher type from UserDef.ini, else "<New>".
  AnsiString GetUserDefaultFormat(const AnsiString& VoucherType);
  void SetExtensionColumns(bool On);

  // Layout design.
  void StartDesign();
  void EndDesign();

  // The statement parts, each normalised to its keyword and a closing blank.
  void SetSQLSelect(const AnsiString& Text);
  void SetSQLFrom(const AnsiString& Text);
  void SetSQLWhere(const AnsiString& Text);
  void SetSQLGroupBy(const AnsiString& Text);
  void SetSQLOrderBy(const AnsiString& Text);
  void SetSQLJoin(const AnsiString& Text);

  // The report run (vr_report_run.cpp, vr_sql_rights.cpp).
  // A format form for the run, its data fetched: 1 data found (FormatForm is
  // the form, which the caller frees), 0 no data (W 000006), -1 failure
  // (E 000025, or the extension's own message); for 0 and -1 the form is
  // already freed and FormatForm is nullptr.
  int CreateFormatForm(const Variant& SQL, TfrmVRBaseFmt*& FormatForm);
  // Fetches and previews or prints; true when the output was made.
  bool PrintOrPreview(const Variant& SQL, bool Preview);
  // Fetches and writes the pages as pictures (Path + page number); true when
  // they were written. A resolution above 1200 dots per inch is refused.
  bool ExportPictures(const Variant& SQL, int Kind, const AnsiString& Path, int DPI);
  // Where := Where + " and " + Part (or Part alone), Part being
  // "(" + Column + Condition + ")"; nothing when either is empty.
  void AppendWhereCondition(AnsiString& Where, const AnsiString& Column, const AnsiString& Condition,
                            AnsiString& Part);
  // The user's row-level condition (PowerData[0]) added to Where, the result
  // stored as SQLWhere.
  void AddRightsCondition(AnsiString Where, AnsiString MainTable);
  // The per-table conditions (PowerData[5]) put after the WHERE of each FROM
  // of the statement, when PowerData[4] is "Y".
  void ApplyTableRights(const AnsiString& SQL, AnsiString& Result);
  // Whether the user's rights text grants printing and previewing.
  bool PrintAllowed() const;

  // The scheme dialog's answer [name, ..., replace flag]: saves the scheme
  // under that name (nothing for an empty name) and refreshes the list.
  void SaveSchemeAnswer(const Variant& Answer);

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender);
  void btnOkClick(TObject* Sender);
  void btnPreviewClick(TObject* Sender);
  void btnDesignClick(TObject* Sender);
  void btnPrintSetupClick(TObject* Sender);
  void btnPaperSizeClick(TObject* Sender);
  void btnInsertClick(TObject* Sender);
  void btnDelFormStypeClick(TObject* Sender);
  void cboFormStyleNameKeyPress(TObject* Sender, char& Key);
  void cboFormStyleNameDropDown(TObject* Sender);
  void rgSendTypeClick(TObject* Sender);
  void cboSendWayChange(TObject* Sender);
  void tsOption2Show(TObject* Sender);
  void pgOptionChange(TObject* Sender);

 protected:
  // A design form that goes (closed after its layout was saved) is forgotten
  // and the form enabled again.
  void Notification(TComponent* c, TOperation op) override;

 private:
  // Adds the stored formats of an answer of the WARRANT query whose
  // conditions match; an exception ends the walk, keeping what was added.
  void AddStoredFormats(const Variant& Rows);
  // A built-in text converted for the interface, as dialogs show it.
  AnsiString UIText(const AnsiString& Text) const;
  AnsiString FromUIText(const AnsiString& Text) const;
  // Steps of a run: the settings a run's format form receives; its data
  // fetch with the report extension's steps (the OpenData answer, or -2 when
  // the failure was shown already); the user's default format for the key's
  // voucher type selected in the format list.
  void HandOverRunSettings(TfrmVRBaseFmt& Form);
  int FetchRunData(TfrmVRBaseFmt& Form, const Variant& SQL);
  void ApplyUserDefaultFormat(const Variant& Key);
  // The completed statement of one voucher by key, with the data rights.
  AnsiString VoucherStatement(const Variant& Key);
};
