// The condition-scheme pane of the option form.
#include "optionforms/base_gene_u.h"

void InitConditionColumns(TfrmBaseGene&) {}

bool TfrmBaseGene::SaveConditionValues(const AnsiString&, const AnsiString&, bool) { return false; }
bool TfrmBaseGene::LoadConditionValues(const AnsiString&, const AnsiString&) { return false; }
void TfrmBaseGene::RefreshConditionList() {}
void TfrmBaseGene::btnOpenClick(TObject*) {}
void TfrmBaseGene::btnDeleteClick(TObject*) {}
void TfrmBaseGene::lstConditionEdited(TObject*, TListItem*, AnsiString&) {}
void TfrmBaseGene::lstConditionKeyDown(TObject*, Word&, TShiftState) {}
void TfrmBaseGene::ViewIconExecute(TObject*) {}
void TfrmBaseGene::ViewSmallIconExecute(TObject*) {}
void TfrmBaseGene::ViewListExecute(TObject*) {}
void TfrmBaseGene::ViewReportExecute(TObject*) {}
