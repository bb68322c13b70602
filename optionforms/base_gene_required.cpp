// Required fields of the option form.
#include "optionforms/base_gene_u.h"

void SaveControlColors(TfrmBaseGene&, TWinControl*) {}

bool IsSelectPanel(const TComponent*) { return false; }

void TfrmBaseGene::SetRequiredFields(const AnsiString& list) { RequiredFields = list; }
void TfrmBaseGene::RequiredFieldExit(TObject*) {}
