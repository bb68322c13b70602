// Date texts of an option form: the display text of a date field in the
// form's date style turned into the storage text "YYYYMMDD".
#pragma once

#include "optionforms/base_gene.h"

// Empty when the text holds no complete date of the style.
AnsiString DateToStorage(TfrmBaseGene& form, const AnsiString& DisplayText);
