// The web service's answer: a FormSet document whose Form elements, named by
// their attributes vlFormType and vlSheetNo, hold the sign-off records of a
// voucher as parts separated by "||", the last part being the final result.
#include "lib/alert_log.h"
#include "lib/xml_loading.h"
#include "voucher/vr_format.h"
#include "voucher/vr_signoff_answers.h"
#include "voucher/vr_signoff_texts.h"

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";

// The expression of a voucher's Form element; the keys stay literals.
WideString FormPath(const std::vector<AnsiString>& keys) {
  return u"//FormSet/Form[@vlFormType=" + xml::XPathLiteral(rtl::AnsiToWide(keys[0])) + u" and @vlSheetNo=" +
         xml::XPathLiteral(rtl::AnsiToWide(keys[1])) + u"]";
}

AnsiString ColumnHeads(TfrmVRFormat& form) {
  AnsiString heads;
  for (int i = 0; i < kSignOffHeaders; ++i) heads += (i ? "  " : "") + SignOffText(form, stHeader0 + i, true);
  return heads;
}

}  // namespace

TSignOffLines ReadXmlSignOff(TfrmVRFormat& Form, const std::vector<AnsiString>& Keys) {
  try {
    XmlDocumentPtr doc;
    LoadXmlDocument(kDeclaration + Form.SignOffAnswerXml, doc);
    XmlNode root = doc->DocumentElement();
    if (!root) throw EXmlError(rtl::WideToAnsi(doc->ParseError().Reason));
    AnsiString text = root.SelectSingleNode(FormPath(Keys)).AnsiText();
    AnsiString rows;
    size_t start = 0;
    for (size_t bar; (bar = text.find("||", start)) != AnsiString::npos; start = bar + 2)
      rows += text.substr(start, bar - start) + "\r\n";
    TSignOffLines r;
    r.found = true;
    r.lines[0] = ColumnHeads(Form);
    r.lines[1] = SignOffServerText(Form, rows) + SignOffText(Form, stFinalResult, true) +
                 SignOffServerText(Form, text.substr(start));
    return r;
  } catch (const std::exception& e) {
    WriteAlertLog(kWebserviceLog, "c_XNWebserviceData:" + Form.SignOffAnswerXml, "D");
    WriteAlertLog(kWebserviceLog, AnsiString("GetXNSignin Error:") + e.what(), "D");
    return {};
  }
}
