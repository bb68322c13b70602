// Required fields of the option form.
#include "optionforms/base_gene_u.h"
#include "ui/controls/select_panel.h"

void SaveControlColors(TfrmBaseGene&, TWinControl*) {}

bool IsSelectPanel(const TComponent* c) { return dynamic_cast<const TSelectPanel*>(c) != nullptr; }

void TfrmBaseGene::SetRequiredFields(const AnsiString& list) { RequiredFields = list; }
void TfrmBaseGene::RequiredFieldExit(TObject*) {}
