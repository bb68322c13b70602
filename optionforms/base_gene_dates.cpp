// Dates and date fields of the option form, and the base program information.
#include "lib/string_helpers.h"
#include "optionforms/date_storage.h"

AnsiString DateToStorage(TfrmBaseGene& form, const AnsiString& DisplayText) {
  AnsiString digits;
  for (char ch : DisplayText)
    if (ch >= '0' && ch <= '9') digits += ch;
  int style = form.GetDateStyle();
  AnsiString y, m, d;
  switch (style) {
    case 2:  // MMDDYYYY
      if (digits.size() != 8) return {};
      m = digits.substr(0, 2), d = digits.substr(2, 2), y = digits.substr(4, 4);
      break;
    case 3:  // DDMMYYYY
      if (digits.size() != 8) return {};
      d = digits.substr(0, 2), m = digits.substr(2, 2), y = digits.substr(4, 4);
      break;
    case 4:
    case 5: {  // Republic-of-China year, then month and day
      if (digits.size() < 6) return {};
      AnsiString roc = digits.substr(0, digits.size() - 4);
      m = digits.substr(digits.size() - 4, 2), d = digits.substr(digits.size() - 2, 2);
      y = rtl::IntToStr(rtl::StrToIntDef(roc, 0) + 1911);
      break;
    }
    default:  // YYYYMMDD
      if (digits.size() != 8) return {};
      y = digits.substr(0, 4), m = digits.substr(4, 2), d = digits.substr(6, 2);
  }
  while (y.size() < 4) y = "0" + y;
  return y + m + d;
}

void TfrmBaseGene::InitProgramInfo() {
  ProgramKind = "R";
  EnvCount = 9;
  ServiceFlags = 0;
  SetDateFields("edPrintDate");
  SetProgramID(ProgramIDFromModule());
  SetConditionCount(0);
}

void TfrmBaseGene::SetDateFields(const AnsiString& List) {
  if (List.empty()) return;
  DateFields = DateFields.empty() ? List : DateFields + "," + List;
}

void TfrmBaseGene::DateFieldEnter(TObject*) {}
void TfrmBaseGene::DateFieldExit(TObject*) {}
