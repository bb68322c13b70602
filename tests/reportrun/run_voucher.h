// A small voucher program for the report run: an option form whose one
// condition is the voucher type of the disposal vouchers (FXMTC), and a
// format form that fetches the statement over "Provider1" and stands in for
// the page output. What a run did is kept in RunLog, since the format form is
// freed before the run returns.
#pragma once

#include <vector>

#include "voucher/vr_base_fmt.h"
#include "voucheropt/voucher_fixture.h"

struct RunLog {
  // What happened.
  int liveForms = 0;
  std::vector<AnsiString> statements;   // sent by OpenData, in order
  std::vector<AnsiString> formatNames;  // the format name when data were opened
  std::vector<int> answers;             // OpenData's answers
  int afterDataFound = 0;
  bool afterDataFoundWithOpenedForm = false;
  int previews = 0, prints = 0, generations = 0, exports = 0;
  TVROutputMode modeAtOutput = omPreview;
  bool joinWizardRan = false;
  AnsiString builderSelect;  // the builder's base select when the statement was extended
  bool extensionControlEnabled = true;
  // The format form's settings when its output started.
  AnsiString programID, companyID, dbName, userID, dateSeparator, reportTitle;
  int dateStyle = 0, printerIndex = -2, pictureDPI = 0;
  bool sysParamsShared = false, companyLinesShared = false, managerObjects = false;
  bool keepLeftMargin = true, keepTopMargin = true;
  TVRSendMode sendMode = smPrint;
  AnsiString exportPath;
  int exportKind = -1;

  // What the test asks for.
  bool outputSucceeds = true;   // the answer of the preview, print, generation and export
  int printerChosen = -2;       // a printer the preview or print dialog chose (-2: none)
  bool bindingFails = false;    // BindData raises
  bool extensionColumn = false;  // the layout has an extension column (a relation table)
  bool extensionControl = false;  // the layout has an extension control added at run time
  AnsiString extendedSQL;       // the statement with the extension columns
  bool extendedRaises = false;  // opening the extended statement raises
};

RunLog& Log();
void ResetLog();

class TfrmFxmRunFmt : public TfrmVRBaseFmt {
  KV_CLASS(TfrmFxmRunFmt, TfrmVRBaseFmt)
 public:
  explicit TfrmFxmRunFmt(TComponent* owner);
  ~TfrmFxmRunFmt() override;
  void BindData() override;
  int OpenData(const Variant& SQL) override;
  void ExtendSQL(const Variant& SQL, Variant& Extended) override;
  void RunJoinWizard() override;
  bool GeneratePages() override;
  bool ExportPagesToFiles(const AnsiString& PathPrefix, TVRPictureKind Kind) override;
  bool PreviewReport() override;
  bool PrintReport() override;

 private:
  void NoteOutput();
};

// The option form of the voucher option form tests (condition TC001), printing
// with TfrmFxmRunFmt.
class TfrmFxmRun : public TfrmFxmTest {
  KV_CLASS(TfrmFxmRun, TfrmFxmTest)
 public:
  using TfrmFxmTest::TfrmFxmTest;
  AnsiString voucherType = "C401";  // the condition of the form
  bool badColumn = false;           // the statement names a column the table lacks

  void InitProgramInfo() override;
  bool GetOptionInfo(Variant& Info, int Count) override;
  void BuildSQL(int Mode, const Variant& Conditions, Variant& SQL) override;
  void CompleteSQL(Variant& SQL) override;
  void AfterDataFound(TfrmVRBaseFmt* FormatForm) override;
};

// The same voucher program under a form name that does not fit the program
// ID: its start-up fails and the form closes itself on the next messages.
class TfrmOddName : public TfrmFxmRun {
  KV_CLASS(TfrmOddName, TfrmFxmRun)
 public:
  using TfrmFxmRun::TfrmFxmRun;
};
