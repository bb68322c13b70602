// The report run of the voucher option form: from the form's conditions
// (Print, Preview, host command 5), for one voucher by key (host command 6)
// and as page pictures of one voucher (host command 11). Each run builds the
// statement through the voucher program's BuildSQL and CompleteSQL, adds the
// data rights, creates a format form that fetches the data, and hands it to
// the output.
#include <memory>

#include "lib/alert_log.h"
#include "platform/db/socket_connection.h"
#include "platform/forms/application.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/vendor/sql_builder.h"
#include "voucher/vr_base_fmt.h"

namespace {

// Frees an object when the scope ends, unless it was released (handed on).
struct TFreeObject {
  void operator()(TObject* o) const { o->Free(); }
};
using TRunFormGuard = std::unique_ptr<TfrmVRBaseFmt, TFreeObject>;

// Tells whether a component went while pending messages ran.
class TFreeWatch : public TComponent {
  KV_CLASS(TFreeWatch, TComponent)
 public:
  explicit TFreeWatch(TComponent* owner) : TComponent(owner) {}
  void Watch(TComponent* c) { c->FreeNotification(this); }
  bool Gone() const { return gone_; }

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == TOperation::opRemove) gone_ = true;
  }

 private:
  bool gone_ = false;
};

}  // namespace

KV_REGISTER_CLASS(TFreeWatch) {}

// ---------------------------------------------------------------- the three roads

bool TfrmVRBaseOpt::RunReport(bool Preview) {
  // A user whose rights text does not grant printing runs no report, also not
  // by a host command (the buttons are disabled for that user).
  if (!AppServer.IsEmptyOrNull() && !PrintAllowed()) return false;
  if (!CollectRunArrays()) return false;
  Variant conditions = RunArrays[2];
  Variant sql;
  BuildSQL(0, conditions, sql);
  CompleteSQL(sql);
  AnsiString statement;
  ApplyTableRights(VarToStr(sql), statement);
  return PrintOrPreview(Variant(statement), Preview);
}

bool TfrmVRBaseOpt::RunWithParams(const Variant& Key, bool Preview) {
  if (!AppServer.IsEmptyOrNull() && !PrintAllowed()) return false;
  FormConverted = true;
  return PrintOrPreview(Variant(VoucherStatement(Key)), Preview);
}

bool TfrmVRBaseOpt::ExportWithParams(const Variant& Key, int Kind, int DPI, const AnsiString& Path,
                                     const AnsiString&) {
  if (!AppServer.IsEmptyOrNull() && !PrintAllowed()) return false;
  return ExportPictures(Variant(VoucherStatement(Key)), Kind, Path, DPI);
}

AnsiString TfrmVRBaseOpt::VoucherStatement(const Variant& Key) {
  Variant sql;
  BuildSQL(1, Key, sql);
  CompleteSQL(sql);
  ApplyUserDefaultFormat(Key);
  // The per-table rights hold for one voucher as for the form's conditions.
  AnsiString statement;
  ApplyTableRights(VarToStr(sql), statement);
  return statement;
}

int TfrmVRBaseOpt::BuildSQLOnly() {
  if (CollectRunArrays()) {
    Variant sql;
    BuildSQL(0, RunArrays[2], sql);
    CompleteSQL(sql);
  }
  return 0;
}

void TfrmVRBaseOpt::ApplyUserDefaultFormat(const Variant& Key) {
  LastDefaultFormat = GetUserDefaultFormat(VarToStr(Key[0]));
  if (LastDefaultFormat == kNewFormat) return;
  SelectFormat(FromUIText(LastDefaultFormat));
  cboFormStyleName->SetText(UIText(cboFormStyleName->Text()));
}

// ---------------------------------------------------------------- the statement

void TfrmVRBaseOpt::BuildSQL(int Mode, const Variant& Conditions, Variant&) {
  if (Mode == 0) SendStatusValue = VarToStr(Conditions[ConditionCount - 1]);
  else if (Mode == 1) SendStatusValue.clear();
}

void TfrmVRBaseOpt::CompleteSQL(Variant&) {
  if (SendMode != smPrint) {
    AnsiString where = SQLWhere, part;
    // A where part with only its keyword holds no condition to add to.
    if (rtl::SameText(rtl::Trim(where), "WHERE")) where.clear();
    AppendWhereCondition(where, SendCountColumn, SendStatusValue, part);
    SetSQLWhere(where);
  }
  AddRightsCondition(SQLWhere, MainTable);
}

void TfrmVRBaseOpt::AfterDataFound(TfrmVRBaseFmt*) {}

// ---------------------------------------------------------------- output

bool TfrmVRBaseOpt::PrintOrPreview(const Variant& SQL, bool Preview) {
  TfrmVRBaseFmt* form = nullptr;
  if (CreateFormatForm(SQL, form) != 1) return false;
  TRunFormGuard guard(form);
  struct KeepPrinter {
    TfrmVRBaseOpt& opt;
    TfrmVRBaseFmt& form;
    // The printer chosen in the preview or print dialog carries over to the next run.
    ~KeepPrinter() { opt.PrinterIndex = form.QuickRep1->PrinterSettings()->PrinterIndex(); }
  } keep{*this, *form};
  if (Preview) {
    form->OutputMode = omPreview;
    return form->PreviewReport();
  }
  form->OutputMode = omPrint;
  return form->PrintReport();
}

bool TfrmVRBaseOpt::ExportPictures(const Variant& SQL, int Kind, const AnsiString& Path, int DPI) {
  if (DPI > kMaxPictureDPI) return false;
  TfrmVRBaseFmt* form = nullptr;
  if (CreateFormatForm(SQL, form) != 1) return false;
  TRunFormGuard guard(form);
  form->PictureDPI = DPI;
  if (!form->GeneratePages()) return false;
  // Pictures of the host's export are cut at the page's left and top margins.
  form->KeepLeftMargin = false;
  form->KeepTopMargin = false;
  return form->ExportPagesToFiles(Path, Kind);
}

// ---------------------------------------------------------------- the format form of a run

int TfrmVRBaseOpt::CreateFormatForm(const Variant& SQL, TfrmVRBaseFmt*& FormatForm) {
  FormatForm = nullptr;
  TfrmVRBaseFmt* form = CreateFormatFormOf(FormatClass, this, FromUIText(cboFormStyleName->Text()));
  WriteAlertLog("VRBASE", form->FormatName, "D");
  {
    // The stored layout of that name is read on the message the form has
    // posted. A pending close of this option form (a start-up that failed)
    // frees it with the format form: then the run ends here, touching neither.
    std::unique_ptr<TFreeWatch, TFreeObject> watch(Create<TFreeWatch>(nullptr));
    watch->Watch(form);
    try {
      Application->ProcessMessages();
    } catch (...) {
      if (!watch->Gone()) form->Free();
      throw;
    }
    if (watch->Gone()) return -1;
    form->RemoveFreeNotification(watch.get());
  }
  TRunFormGuard owned(form);
  form->SendMode = SendMode;

  int answer = -1;
  bool messageShown = false;
  try {
    HandOverRunSettings(*form);
    form->BindData();
    answer = FetchRunData(*form, SQL);
    if (answer == -2) {
      messageShown = true;
      answer = -1;
    }
    if (answer == 1) AfterDataFound(form);
  } catch (...) {
    // Handing over, binding and fetching end the run on any failure, quietly.
    return -1;
  }
  if (answer == 1) {
    FormatForm = owned.release();
    return 1;
  }
  if (answer == 0) {
    ShowMsg("W", "000006", {}, {Variant(AnsiString())});
    return 0;
  }
  if (!messageShown)
    ShowMsg("E", "000025", {},
            {Variant(MainMidas->Address()), Variant(rtl::IntToStr(MainMidas->Port())), Variant(AnsiString()),
             Variant(AnsiString()), Variant(AnsiString()), Variant(AnsiString())});
  return -1;
}

void TfrmVRBaseOpt::HandOverRunSettings(TfrmVRBaseFmt& Form) {
  Form.ProgramID = ProgramID;
  Form.CompanyID = CompanyID;
  Form.DBName = DBName;
  Form.UserID = UserID;
  Form.DateStyle = cboDateType->ItemIndex() + 1;
  Form.DateSeparator = GetDateSeparator();
  Form.SysParams = SysParams;
  Form.CompanyLines = CompanyLines;
  Form.ComValidator = Manager.Get("Com_Validator");
  Form.ComCounter = Manager.Get("Com_Counter");
  const AnsiString title = ProgramTitle.empty() ? ProgramID : ProgramTitle;
  Form.QuickRep1->SetReportTitle(CompanyLines && CompanyLines->Count() >= 2 ? (*CompanyLines)[1] + " - " + title
                                                                            : " - " + title);
  Form.QuickRep1->PrinterSettings()->SetPrinterIndex(PrinterIndex);
}

// The OpenData answer, or -2 when the failure was shown already.
int TfrmVRBaseOpt::FetchRunData(TfrmVRBaseFmt& Form, const Variant& SQL) {
  if (!ExtensionColumns) {
    if (!SQLBuilderEnabled) Form.DetachExtensionComponents();
    return Form.OpenData(SQL);
  }
  Variant extended;
  if (Form.SQLReBuilder->HasExtensionColumns()) {
    if (Form.CheckBaseSQL(SQLSelect, SQLFrom, SQLJoin, SQLWhere, SQLGroupBy, SQLOrderBy)) {
      Form.SetBaseSQL(SQLSelect, SQLFrom, SQLJoin, SQLWhere, SQLGroupBy, SQLOrderBy, false);
      Form.RunJoinWizard();
    }
    Form.ExtendSQL(SQL, extended);
  }
  try {
    if (rtl::Trim(VarToStr(extended)).empty()) return Form.OpenData(SQL);
    int answer = Form.OpenData(extended);
    if (answer != -1) return answer;
    ShowMessageDialog(UIText(GB("此格式在做扩展栏位时，出现错误，你可以重新设计此扩展栏位!")), mtError, {mbOK});
    return -2;
  } catch (const Exception&) {
    int choice = ShowMessageDialog(
        UIText(GB("此格式在做扩展栏位时，出现错误，你可以重新设计此扩展栏位，是否以不做扩展栏位方式运行？")),
        mtWarning, {mbYes, mbNo});
    return choice == mrYes ? Form.OpenData(SQL) : -1;
  }
}
