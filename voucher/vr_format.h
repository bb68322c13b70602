// TfrmVRFormat: the standard voucher layout, from which each voucher's own
// format form derives. One voucher per run of rows with the same value of
// QRGroup's expression: a header band on every voucher page, a detail line
// per row, the filler footer below the lines and the footer's child band
// with notes and sign-off lines at the same place on every voucher page. It
// numbers the pages of each voucher (page n of m), moves lines that do not
// fit to the next voucher page, shows the blank-below and next-page labels,
// prints sign-off and note lines on every page or only the last, masks
// totals on all but the last page and shows the company and print date.
//
// The option form hands over, after the data are found and before pages are
// generated: SetLabelText, SetSignOffLines, SetNoteLines and the three
// every-page flags.
#pragma once

#include <array>

#include "voucher/vr_base_fmt.h"

class TQRGroup;
class TQRBand;
class TQRChildBand;

// What a total printed through OnAsteriskPrint reads on every page but the last.
inline constexpr const char* kMaskedTotal = "***********";

class TfrmVRFormat : public TfrmVRBaseFmt {
  KV_CLASS(TfrmVRFormat, TfrmVRBaseFmt)
 public:
  explicit TfrmVRFormat(TComponent* owner);
  ~TfrmVRFormat() override;

  // Components added to the inherited resource.
  TQRGroup* QRGroup = nullptr;
  TQRBand* QRDetailBand = nullptr;
  TQRBand* QRGroupFooter = nullptr;
  TQRChildBand* GroupFooterChildBand = nullptr;
  TQRLabel* lblPageNo = nullptr;
  TQRLabel* lblTotalPage = nullptr;
  TQRLabel* lblCompany = nullptr;
  TQRLabel* lblVoucherName = nullptr;
  TQRLabel* lblCreateDate1 = nullptr;
  TQRLabel* lblPrintDate1 = nullptr;
  TQRLabel* lblPrintTime1 = nullptr;
  TQRLabel* lblSeq = nullptr;
  TQRLabel* lblNoData = nullptr;
  TQRLabel* lblNote1 = nullptr;
  TQRLabel* lblNote2 = nullptr;
  TQRLabel* lblNote3 = nullptr;
  TQRLabel* lblSignIn1 = nullptr;
  TQRLabel* lblSignIn2 = nullptr;
  TQRLabel* lblSignIn3 = nullptr;
  TQRLabel* lblCreateDate2 = nullptr;
  TQRLabel* lblNextPage = nullptr;
  TQRLabel* lblPrintDate2 = nullptr;
  TQRLabel* lblPrintTime2 = nullptr;

  // Fields.
  TStringList* GroupCounts = nullptr;  // "value=rows", one line per run of equal group values; owned
  AnsiString CurrentGroupValue;        // of the voucher being printed
  int SheetNo = 0;                     // page within the current voucher
  int SheetCount = 0;                  // pages of the current voucher
  int LineNo = 0;                      // detail line within the current voucher
  int RowsPerSheet = 1;                // detail lines that fit on a voucher page
  int GroupRecordCount = 0;            // data rows of the current voucher
  TStringList* NoteLines = nullptr;     // owned
  TStringList* SignOffLines = nullptr;  // owned
  std::array<bool, 3> DesignedSignOffEnabled{};  // lblSignIn1..3 as the layout has them
  std::array<bool, 3> DesignedNoteEnabled{};     // lblNote1..3
  bool DesignedBlankBelowEnabled = false;        // lblNoData
  bool DesignedNextPageEnabled = false;          // lblNextPage
  bool SignOffEverySheet = false;  // sign-off lines on every page, not only the last
  bool NoteEverySheet = false;     // notes on every page
  bool TotalsEverySheet = false;   // totals on every page
  // The workflow sign-off of the voucher type (set by the option form and
  // the sign-off data fetch), and the application server's answer for the
  // run: an array (GetXNData) or, from the web service, an XML text.
  AnsiString VoucherType;
  bool WorkflowSignOff = false;
  bool WorkflowRegistered = false;
  Variant SignOffAnswer;
  AnsiString SignOffAnswerXml;

  // 0 lblVoucherName, 1 lblCreateDate1 (a date "YYYYMMDD"), 2 lblNoData,
  // 3 lblNextPage; other indexes do nothing.
  void SetLabelText(int Index, const AnsiString& Text);
  // The lines become a copy of Lines and lblSignIn1..3 (lblNote1..3) show
  // its first three lines, blank where Lines has none.
  void SetSignOffLines(const TStringList& Lines);
  void SetNoteLines(const TStringList& Lines);

  // Workflow sign-off lines (vr_format_signoff.cpp). FetchSignOffData runs
  // once after the data are found: with "Sys060" "Y" and the voucher type
  // registered with the workflow product it asks for the records of all the
  // run's vouchers. ApplySignOff, on each voucher's first page, clears the
  // sign-off lines and shows the voucher's records in their place.
  // ParseSignOffData: Keys [count, key 1 ... key count] of a voucher, the
  // answer [flag, line 1, line 2, line 3], flag 0 when the voucher has none.
  void FetchSignOffData(const AnsiString& ProgramID);
  void ApplySignOff(const AnsiString& GroupExpression);
  Variant ParseSignOffData(const Variant& Keys);

  // Overrides.
  void OnAsteriskPrint(TObject* Sender, AnsiString& Value) override;
  void BindData() override;

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void QuickRep1BeforePrint(TObject* Sender, bool& PrintReport);
  void QuickRep1StartPage(TObject* Sender);
  void DreamDesigner1LoadChanges(TObject* Sender, bool& Handled);
  void lblCreateDate1Print(TObject* Sender, AnsiString& Value);
  void QRGroupBeforePrint(TObject* Sender, bool& PrintBand);
  void QRDetailBandBeforePrint(TObject* Sender, bool& PrintBand);
  void QRDetailBandAfterPrint(TObject* Sender, bool BandPrinted);
  void QRGroupFooterBeforePrint(TObject* Sender, bool& PrintBand);

 protected:
  // A date text "YYYYMMDD" in the option form's date style and separator;
  // empty for a text that is no valid date.
  AnsiString StyledDate8(const AnsiString& Date8) const;

 private:
  // The value of QRGroup's expression on the current row ("" without one).
  AnsiString GroupValue();
  // The Enabled states of the layout's optional labels, as loaded.
  void RecordDesignedStates();
  // "Sys060" is "Y"; and "Sys174" too (the web-service variant).
  bool WorkflowEnabled() const;
  bool WorkflowWebService() const;
  // The registration query of VoucherType; false when it fails.
  bool IsVoucherTypeRegistered();

  TStringList* EmptySignOff = nullptr;  // the empty lines ApplySignOff resets with; owned
  int groupRun_ = -1;                    // the GroupCounts line of the voucher being printed
};
