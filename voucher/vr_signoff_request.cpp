/*
 * Builds the request text by walking the rows once and writing one element where a run of equal
 * keys ends. Rows of one voucher must therefore be adjacent.
 */
#include "voucher/vr_signoff_request.h"

#include "platform/xml/xml_escape.h"

namespace {

AnsiString Key(const std::vector<AnsiString>& keys, size_t i) {
  return i < keys.size() ? xml::EscapeText(keys[i]) : AnsiString();
}

bool HasFirstTwoKeys(const std::vector<AnsiString>& keys) {
  return keys.size() >= 2 && !keys[0].empty() && !keys[1].empty();
}

}  // namespace

AnsiString SignOffFormElement(const std::vector<AnsiString>& Keys) {
  AnsiString form = " <Form vlProgramID='' ";
  form += " vlFormType='" + Key(Keys, 0) + "' ";
  form += " vlSheetNo ='" + Key(Keys, 1) + "' ";
  form += " vlParameter3='" + Key(Keys, 2) + "' ";
  form += " vlParameter4='" + Key(Keys, 3) + "' ";
  return form + "/> \r\n";
}

AnsiString BuildSignOffRequest(const std::vector<std::vector<AnsiString>>& Rows) {
  AnsiString request = "<FormSet> ";
  for (size_t i = 0; i < Rows.size(); ++i) {
    // For rows A1, A1, B2 the second and third write an element. All keys are compared, including
    // those beyond the four that are sent.
    bool lastOfVoucher = i + 1 == Rows.size() || Rows[i] != Rows[i + 1];
    if (lastOfVoucher && HasFirstTwoKeys(Rows[i])) request += SignOffFormElement(Rows[i]);
  }
  return request + "</FormSet> ";
}
