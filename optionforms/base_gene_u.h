// The procedures behind TfrmBaseGene's methods that have no single home in
// one of its files: helpers shared by the option form's parts.
#pragma once

#include "optionforms/base_gene.h"

// Sets up the columns of the scheme list (the scheme pane).
void InitConditionColumns(TfrmBaseGene& form);
// Records the colours of the controls below root in the form's SavedColors
// before descendants colour their fields.
void SaveControlColors(TfrmBaseGene& form, TWinControl* root);
// True when a listed required field is empty: "E;000037" is shown, the
// field's page comes to the front and the field gets the focus.
bool CheckRequiredFields(TfrmBaseGene& form, const AnsiString& list);
// True for a selection panel (the condition-input control).
bool IsSelectPanel(const TComponent* c);

// Looks for the server-side program library Name + "S.so" in Folders (each
// ending in "\") and brings it up to date through the manager's file list and
// the client file update: the first folder where it exists and its update
// succeeds; else the first folder whose name holds "S_PKG", else the first
// folder, where it is fetched. True with its full name in Path when the
// library is there and up to date. A name that is no plain file name is refused.
bool FindServerProgram(const Variant& Manager, const AnsiString& Name, const TStringList& Folders, AnsiString& Path);
