// The procedures behind TfrmBaseGene's methods that have no single home in
// one of its files: helpers shared by the option form's parts.
#pragma once

#include "optionforms/base_gene.h"

// Sets up the columns of the scheme list (the scheme pane).
void InitConditionColumns(TfrmBaseGene& form);
// Records the colours of the form's controls before descendants colour their fields.
void SaveControlColors(TfrmBaseGene& form, TWinControl* root);
// True for a selection panel (the condition-input control).
bool IsSelectPanel(const TComponent* c);
