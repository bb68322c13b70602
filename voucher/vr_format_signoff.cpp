// Workflow sign-off lines of the standard voucher layout. When the ERP works
// with the workflow product ("Sys060" "Y") and the voucher type's sign-off
// id is "SANCTR", the sign-off records of all the run's vouchers are asked
// for once after the data are found, in one FormSet request, and each
// voucher's first page shows its records as the three sign-off lines. With
// "Sys174" "Y" the web-service variant answers XML and the workflow
// product's own table registers the voucher types.
#include <exception>

#include "lib/alert_log.h"
#include "platform/db/dataset.h"
#include "platform/report/bands.h"
#include "platform/report/quickrep.h"
#include "voucher/vr_format.h"
#include "voucher/vr_signoff_answers.h"
#include "voucher/vr_signoff_keys.h"
#include "voucher/vr_signoff_request.h"
#include "voucher/vr_signoff_texts.h"

bool TfrmVRFormat::WorkflowEnabled() const { return SysParamValue("Sys060") == "Y"; }

bool TfrmVRFormat::WorkflowWebService() const { return WorkflowEnabled() && SysParamValue("Sys174") == "Y"; }

bool TfrmVRFormat::IsVoucherTypeRegistered() {
  AnsiString sql =
      WorkflowWebService() ? "SELECT * FROM $$XNQMC WHERE MC002 = " : "SELECT * FROM $$GRVMQ WHERE MQ002 = ";
  sql += rtl::QuotedStr(VoucherType);
  try {
    return ExecServerSQL(sql) > 0;
  } catch (const std::exception&) {
    return false;  // a failing query: not registered
  }
}

void TfrmVRFormat::FetchSignOffData(const AnsiString& ProgramID) {
  WorkflowRegistered = false;
  SignOffAnswer = Variant();
  SignOffAnswerXml.clear();
  if (!WorkflowEnabled()) return;
  if (!VoucherType.empty()) WorkflowRegistered = IsVoucherTypeRegistered();
  if (!WorkflowRegistered) return;

  TDataSet* data = QuickRep1->DataSet();
  bool open = data && data->Active();
  std::vector<AnsiString> fields = SignOffKeyFields(QRGroup->Expression());
  AnsiString request;
  if (!fields.empty()) {
    if (fields.size() < 2) return;
    if (fields.size() > kSignOffMaxKeys) fields.resize(kSignOffMaxKeys);  // the request names four at most
    std::vector<std::vector<AnsiString>> rows;
    for (; open && !data->IsEmpty() && !data->Eof(); data->Next()) rows.push_back(SignOffKeyValues(data, fields));
    request = BuildSignOffRequest(rows);
  }
  if (open) data->First();
  if (request.empty() || !open || data->IsEmpty()) return;

  WriteAlertLog(kWebserviceLog, "mPara:" + request, "D");
  try {
    Variant sent(request);
    if (WorkflowWebService()) {
      Variant program(ProgramID);
      SignOffAnswerXml =
          VarToStr(OptionForm().AppServer.Call("GetWebserviceXNData", {Variant::ByRef(sent), Variant::ByRef(program)}));
    } else {
      SignOffAnswer = OptionForm().AppServer.Call("GetXNData", {Variant::ByRef(sent)});
    }
  } catch (const std::exception&) {
    // The run goes on: the vouchers print without workflow sign-off lines.
    ConvMessageDlg(SignOffText(*this, stFetchFailed, true), mtWarning, {mbYes, mbNo});
  }
}

void TfrmVRFormat::ApplySignOff(const AnsiString& GroupExpression) {
  std::vector<AnsiString> keys = SignOffKeyValues(QuickRep1->DataSet(), SignOffKeyFields(GroupExpression));
  Variant request = Variant::CreateArray(0, static_cast<int>(keys.size()));
  request[0] = static_cast<int>(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) request[static_cast<int>(i) + 1] = keys[i];
  SetSignOffLines(*EmptySignOff);
  if (keys.size() < 2) return;
  Variant r = ParseSignOffData(request);
  if (r[0].AsInteger() == 0) return;
  TStringList lines;
  for (int i = 1; i <= 3; ++i) lines.Add(VarToStr(r[i]));
  SetSignOffLines(lines);
}

Variant TfrmVRFormat::ParseSignOffData(const Variant& Keys) {
  std::vector<AnsiString> keys;
  if (Keys.IsArray() && Keys.DimCount() == 1 && Keys.HighBound() >= Keys.LowBound()) {
    int count = rtl::StrToIntDef(VarToStr(Keys[Keys.LowBound()]), 0);
    for (int i = 1; i <= count && Keys.LowBound() + i <= Keys.HighBound(); ++i)
      keys.push_back(VarToStr(Keys[Keys.LowBound() + i]));
  }
  TSignOffLines r;
  if (keys.size() >= 2 && !keys[0].empty() && !keys[1].empty()) {
    if (WorkflowWebService()) {
      if (!SignOffAnswerXml.empty()) r = ReadXmlSignOff(*this, keys);
    } else {
      r = ReadArraySignOff(*this, keys);
    }
  }
  if (!WorkflowWebService()) {
    r.lines[0] = SignOffText(*this, stTitleLine, true) + r.lines[0];
    r.lines[1] = SignOffText(*this, stNameLine, true) + r.lines[1];
    r.lines[2] = SignOffText(*this, stTimeLine, true) + r.lines[2];
  }
  return Variant::ArrayOf({Variant(r.found ? 1 : 0), Variant(r.lines[0]), Variant(r.lines[1]), Variant(r.lines[2])});
}

AnsiString SignOffServerText(TfrmVRFormat& Form, const AnsiString& Text) {
  return VarToStr(Form.ConvertByMode(Form.UIDBMode, Variant(Text)));
}
