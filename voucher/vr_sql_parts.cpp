// The statement parts of the voucher option form. Each setter trims its text
// and puts the part's keyword in front unless the text starts with it; every
// part ends in one blank, so the parts join into a statement as they stand.
#include "voucher/vr_base_opt.h"

namespace {

AnsiString Part(const AnsiString& text, const char* keyword, const char* test) {
  AnsiString t = rtl::Trim(text);
  if (!rtl::StartsText(test, rtl::UpperCase(t))) t = keyword + t;
  return t + " ";
}

}  // namespace

void TfrmVRBaseOpt::SetSQLSelect(const AnsiString& Text) { SQLSelect = Part(Text, "Select ", "SELECT "); }
void TfrmVRBaseOpt::SetSQLFrom(const AnsiString& Text) { SQLFrom = Part(Text, " From ", "FROM "); }
void TfrmVRBaseOpt::SetSQLWhere(const AnsiString& Text) { SQLWhere = Part(Text, " Where ", "WHERE "); }
void TfrmVRBaseOpt::SetSQLGroupBy(const AnsiString& Text) { SQLGroupBy = Part(Text, " Group By ", "GROUP BY "); }
void TfrmVRBaseOpt::SetSQLOrderBy(const AnsiString& Text) { SQLOrderBy = Part(Text, " Order by ", "ORDER BY "); }
void TfrmVRBaseOpt::SetSQLJoin(const AnsiString& Text) { SQLJoin = rtl::Trim(Text) + " "; }
