// The workflow sign-off members: the sign-off records of the voucher
// documents a FormSet request names, from the company's table XNQTC (the
// workflow product's records, one row per step of a voucher's approval).
//
// Request: "<FormSet>" with one "<Form vlProgramID vlFormType vlSheetNo
// vlParameter3 vlParameter4/>" per voucher (type and number in vlFormType and
// vlSheetNo). Answers:
// - GetXNData: [N, form entries 1 ... N], one entry per Form of the request,
//   [vlProgramID, type, number, parameter 3, parameter 4, records], the
//   records (only when there are some) a table [column 0..12, row] of the
//   columns TC001 ... TC013 in step order.
// - GetWebserviceXNData: a FormSet text without declaration holding a
//   "<Form vlFormType='' vlSheetNo=''>" for each voucher with records: its
//   records as parts separated by "||" (type, number, signer, title,
//   status, sign-off time and opinion separated by two blanks), then the
//   final result (the status of the last step).
#include "peers/appserver/server_session.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_escape.h"

namespace tallyqs {

namespace {

struct TFormRequest {
  AnsiString programId, type, number, parameter3, parameter4;
};

// The Form elements of a request (texts in the database's code page).
std::vector<TFormRequest> ReadRequest(TSession& s, const Variant& arg, const char* member) {
  int cp = s.Login().codePage;
  XmlDocument doc;
  if (!doc.LoadXml(rtl::AnsiToWide(s.Text(arg), cp)))
    throw EOleException(
        AnsiString(member) + ": the request is no XML document: " + rtl::WideToAnsi(doc.ParseError().Reason, cp),
        kProgId);
  XmlNode root = doc.DocumentElement();
  if (root.NodeName() != u"FormSet") throw EOleException(AnsiString(member) + ": the request is no FormSet", kProgId);
  std::vector<TFormRequest> forms;
  for (const XmlNode& form : root.ChildElements()) {
    if (form.NodeName() != u"Form") continue;
    auto attribute = [&](const char16_t* name) { return rtl::WideToAnsi(form.AttributeValue(name), cp); };
    forms.push_back({attribute(u"vlProgramID"), attribute(u"vlFormType"), attribute(u"vlSheetNo"),
                     attribute(u"vlParameter3"), attribute(u"vlParameter4")});
  }
  return forms;
}

constexpr int kRecordColumns = 13;

// The records of a voucher in step order: TC001 ... TC013, then the opinion TC014.
TSqlResult Records(TSession& s, const TFormRequest& form) {
  return Query(s.Company(),
               "SELECT TC001, TC002, TC003, TC004, TC005, TC006, TC007, TC008, TC009, TC010, TC011, TC012, TC013, "
               "TC014 FROM XNQTC WHERE TC001 = ? AND TC002 = ? ORDER BY TC003",
               {Variant(form.type), Variant(form.number)});
}

AnsiString Text(const Variant& v) { return VarToStr(v); }

Variant FormEntry(TSession& s, const TFormRequest& form) {
  TSqlResult r = Records(s, form);
  std::vector<Variant> entry = {Variant(form.programId), Variant(form.type), Variant(form.number),
                                Variant(form.parameter3), Variant(form.parameter4)};
  if (!r.rows.empty()) {
    Variant table = Variant::CreateArray2(0, kRecordColumns - 1, 0, static_cast<int>(r.rows.size()) - 1);
    for (size_t row = 0; row < r.rows.size(); ++row)
      for (int c = 0; c < kRecordColumns; ++c) table.At(c, static_cast<int>(row)) = Variant(Text(r.rows[row][c]));
    entry.push_back(table);
  }
  return Variant::ArrayOf(entry);
}

AnsiString XmlForm(TSession& s, const TFormRequest& form) {
  TSqlResult r = Records(s, form);
  if (r.rows.empty()) return {};
  // Columns of a record line: type, number, signer, title, status, sign-off time, opinion.
  constexpr int kLineColumns[] = {0, 1, 10, 12, 6, 5, 13};
  AnsiString text;
  for (const auto& row : r.rows) {
    for (size_t i = 0; i < std::size(kLineColumns); ++i) text += (i ? "  " : "") + Text(row[kLineColumns[i]]);
    text += "||";
  }
  text += Text(r.rows.back()[6]);
  return "<Form vlFormType='" + xml::EscapeText(form.type) + "' vlSheetNo='" + xml::EscapeText(form.number) + "'>" +
         xml::EscapeText(text) + "</Form>";
}

}  // namespace

void RegisterWorkflowMembers(TTallyqsServer& server) {
  TSession& s = server.Session();
  // GetXNData(var Request): [N, form entries...].
  server.Method("GetXNData", [&s](std::vector<Variant>& a) {
    std::vector<TFormRequest> forms = ReadRequest(s, Arg(a, 0, "GetXNData"), "GetXNData");
    std::vector<Variant> answer = {Variant(static_cast<int>(forms.size()))};
    for (const TFormRequest& form : forms) answer.push_back(FormEntry(s, form));
    return Variant::ArrayOf(answer);
  });
  // GetWebserviceXNData(var Request, var ProgramID): a FormSet document as text.
  server.Method("GetWebserviceXNData", [&s](std::vector<Variant>& a) {
    Arg(a, 1, "GetWebserviceXNData");
    std::vector<TFormRequest> forms = ReadRequest(s, a[0], "GetWebserviceXNData");
    AnsiString answer = "<FormSet>";
    for (const TFormRequest& form : forms) answer += XmlForm(s, form);
    return Variant(answer + "</FormSet>");
  });
}

}  // namespace tallyqs
