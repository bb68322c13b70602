// Date texts of an option form: the display text of a date field in the
// form's date style turned into the storage text "YYYYMMDD".
#pragma once

#include "optionforms/base_gene.h"

// The form's DateToStorage, for callers that hand the form along.
inline AnsiString DateToStorage(TfrmBaseGene& form, const AnsiString& DisplayText) {
  return form.DateToStorage(DisplayText);
}
