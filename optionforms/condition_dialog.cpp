/*
 * Edits the relative-date entries of an option form and collects the name of the scheme to be
 * saved. SetDateEnv fills the combo box and the owner's DateEnvList in parallel, so an item's
 * index is also its entry's index. Choosing an item loads its entry into the inputs, and later
 * changes to the inputs are written straight back by UpdateDateEnv. EnvEditing keeps the change
 * handlers from writing while an entry is being loaded. ShowGeneCondition runs the whole sequence
 * and returns the name and the replace flag, while the entries stay behind in the owner's list.
 */
#include "optionforms/condition_dialog.h"

#include "lib/property_access.h"
#include "lib/string_helpers.h"
#include "optionforms/base_gene.h"
#include "optionforms/scheme_texts.h"
#include "platform/forms/extctrls.h"
#include "platform/rtl/codepage.h"
#include "ui/controls/select_panel.h"

// The strings tie the form resource to these members, so renaming a member must leave its string
// as the resource has it.
KV_REGISTER_CLASS(TfrmGeneCondition) {
  using D = TfrmGeneCondition;
  c.Field("lblCondition", &D::lblCondition);
  c.Field("edConName", &D::edConName);
  c.Field("gbDateFields", &D::gbDateFields);
  c.Field("lblPeriod13", &D::lblPeriod13);
  c.Field("cbodatecondition", &D::cbodatecondition);
  c.Field("pnSp", &D::pnSp);
  c.Field("spDate_B", &D::spDate_B);
  c.Field("seSetDay_B1", &D::seSetDay_B1);
  c.Field("cboSetDay_B1", &D::cboSetDay_B1);
  c.Field("cboSetDay_B2", &D::cboSetDay_B2);
  c.Field("seSetDay_B2", &D::seSetDay_B2);
  c.Field("spDate_E", &D::spDate_E);
  c.Field("seSetDay_E1", &D::seSetDay_E1);
  c.Field("cboSetDay_E1", &D::cboSetDay_E1);
  c.Field("cboSetDay_E2", &D::cboSetDay_E2);
  c.Field("seSetDay_E2", &D::seSetDay_E2);
  c.Field("pnEdit", &D::pnEdit);
  c.Field("edSetDate", &D::edSetDate);
  c.Field("seSetDay1", &D::seSetDay1);
  c.Field("cboSetDay1", &D::cboSetDay1);
  c.Field("cboSetDay2", &D::cboSetDay2);
  c.Field("seSetDay2", &D::seSetDay2);
  c.Field("btnOk", &D::btnOk);
  c.Field("btnCancel", &D::btnCancel);
  c.Method<&D::cbodateconditionChange>("cbodateconditionChange");
  c.Method<&D::spDate_BClick>("spDate_BClick");
  c.Method<&D::spDate_EClick>("spDate_EClick");
  c.Method<&D::edSetDateClick>("edSetDateClick");
  c.Method<&D::cboSetDay_B2Change>("cboSetDay_B2Change");
  c.Method<&D::cboSetDay_E2Change>("cboSetDay_E2Change");
  c.Method<&D::cboSetDay2Change>("cboSetDay2Change");
  c.Method<&D::seSetDay_B1Change>("seSetDay_B1Change");
  c.Method<&D::seSetDay1Change>("seSetDay1Change");
  c.Method<&D::cboSetDay1Change>("cboSetDay1Change");
  c.Method<&D::seSetDay_B1Enter>("seSetDay_B1Enter");
  c.Method<&D::seSetDay1Enter>("seSetDay1Enter");
  c.Method<&D::seSetDay_B1Exit>("seSetDay_B1Exit");
  c.Method<&D::seSetDay1Exit>("seSetDay1Exit");
  c.Method<&D::btnOkClick>("btnOkClick");
  c.Method<&D::FormKeyPress>("FormKeyPress");
}

TfrmGeneCondition::TfrmGeneCondition(TComponent* owner) : TKVForm(owner) {}

// Null when the dialog has no owner or one of another class; the methods that use it test for
// that.
TfrmBaseGene* TfrmGeneCondition::OwnerForm() const { return dynamic_cast<TfrmBaseGene*>(Owner()); }

TfrmGeneCondition* TfrmGeneCondition::CreateDialog(TfrmBaseGene* Owner, const AnsiString& DateFields, int SkipCount) {
  auto* d = Create<TfrmGeneCondition>(Owner);
  try {
    d->ConvertFormOnce();
    if (Owner) d->SetCaption(Owner->Caption());
    // The field list and the skip count must be in place before SetDateEnv, which works out from
    // them how many fields to offer.
    d->DateFieldsText = DateFields;
    d->SkipCount = SkipCount;
    d->SetDateEnv();
    d->ReplaceExisting = false;
  } catch (...) {
    // The caller never receives the pointer when the setup raises, so the dialog is freed here.
    d->Free();
    throw;
  }
  return d;
}

AnsiString TfrmGeneCondition::DialogText(const char* Key, const char* Utf8Default) {
  return LangText("TfrmGeneCondition", Key, GB(Utf8Default));
}

// ------------------------------------------------------------------ entries

namespace {

// The caption a date edit is offered under when no option names it: the
// text of its own label, of the owner's label bound to it, or its name.
AnsiString EditCaption(TfrmBaseGene& owner, TComponent* edit) {
  if (HasPropByName(edit, "Caption")) return GetStrPropByName(edit, "Caption");
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (auto* label = dynamic_cast<TDBLabel*>(owner.Components(i)); label && label->FocusControl() == edit)
      return label->Caption();
  return edit->Name();
}

}  // namespace

// Kind and name take fields 1 and 2, and each side adds five more. A range thus has its begin side
// in 3 to 7, its end side in 8 to 12 and Last in 13; a single date has its side in 3 to 7 and Last
// in 8. LoadSide and UpdateDateEnv rely on these numbers. The spin texts go in as typed, without a
// check.
AnsiString TfrmGeneCondition::Entry(const char* Kind, const AnsiString& Name, std::initializer_list<TDateSide> Sides,
                                    const AnsiString& Last) const {
  std::vector<AnsiString> f{Kind, Name};
  for (const TDateSide& s : Sides) {
    f.push_back(s.active->Checked() ? "Y" : "N");
    f.push_back(s.count->Text());
    f.push_back(rtl::IntToStr(s.unit->ItemIndex()));
    f.push_back(rtl::IntToStr(s.mode->ItemIndex()));
    f.push_back(s.days->Text());
  }
  f.push_back(Last);
  return JoinSchemeFields(f);
}

AnsiString TfrmGeneCondition::RangeEntry(const AnsiString& Name, const AnsiString& Last) const {
  // Begin comes before end, matching the first fields 3 and 8 that cbodateconditionChange passes
  // to LoadSide.
  return Entry("0", Name, {BeginSide(), EndSide()}, Last);
}

AnsiString TfrmGeneCondition::SingleEntry(const AnsiString& Name, const AnsiString& Last) const {
  return Entry("1", Name, {SingleSide()}, Last);
}

void TfrmGeneCondition::SetDateEnv() {
  EnvEditing = false;
  // New entries are built from the inputs as they stand, so units and modes go back to their first
  // item before any entry is made.
  for (const TDateSide& s : {BeginSide(), EndSide(), SingleSide()}) {
    s.unit->SetItemIndex(0);
    s.mode->SetItemIndex(0);
  }
  TfrmBaseGene* owner = OwnerForm();
  cbodatecondition->Items()->Clear();
  if (owner && owner->DateEnvList) {
    owner->DateEnvList->Clear();
    // The options beyond the base ones: with ConditionCount 10 and BaseConditionCount 4, six are
    // searched for names. Every slot starts as Null, so one that GetOptions does not fill fails
    // the IsArray test below.
    const int own = owner->ConditionCount - owner->BaseConditionCount;
    Variant options = Variant::CreateArray(1, owner->ConditionCount);
    for (int i = 1; i <= owner->ConditionCount; ++i) options[i] = Variant::Null();
    try {
      owner->GetOptions(options, own);
    } catch (const Exception&) {
      // Without option names the edits are offered under their labels.
    }
    const int fields = TokenCount(DateFieldsText, ",") - SkipCount;
    // The trailing SkipCount fields are not reached: of three fields with SkipCount 1, only the
    // first two are offered.
    for (int i = 1; i <= fields; ++i) {
      const AnsiString name = rtl::Trim(GetToken(owner->DateFields, ",", i));
      TComponent* c = name.empty() ? nullptr : owner->FindComponent(name);
      // A selection panel gets a range entry, a plain edit a single one. Each branch adds to the
      // combo box and to DateEnvList together, and a name that matches neither kind adds to
      // neither, which keeps the indexes aligned.
      if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
        cbodatecondition->Items()->Add(panel->Caption());
        owner->DateEnvList->Add(RangeEntry(name, "D"));
      } else if (dynamic_cast<TCustomEdit*>(c)) {
        bool named = false;
        // Element 1 of an option is compared with the edit's name and element 0 is the caption.
        // The search goes on after a match, so two options naming the same edit give two items,
        // each with its own entry.
        for (int j = 1; j <= own && j <= owner->ConditionCount; ++j) {
          const Variant& o = options[j];
          if (!o.IsArray() || o.HighBound() < 1 || VarToStr(o[1]) != name) continue;
          cbodatecondition->Items()->Add(VarToStr(o[0]));
          owner->DateEnvList->Add(SingleEntry(name, "D"));
          named = true;
        }
        if (!named) {
          cbodatecondition->Items()->Add(EditCaption(*owner, c));
          owner->DateEnvList->Add(SingleEntry(name, "D"));
        }
      }
    }
  }
  // With nothing to offer the group is disabled. Otherwise the handler is called directly, so that
  // the inputs show the first entry.
  if (cbodatecondition->Items()->Count() == 0) {
    gbDateFields->SetEnabled(false);
  } else {
    cbodatecondition->SetItemIndex(0);
    cbodateconditionChange(cbodatecondition);
    gbDateFields->SetEnabled(true);
  }
}

void TfrmGeneCondition::ShowKind(bool Range) {
  pnSp->SetVisible(Range);
  pnEdit->SetVisible(!Range);
}

void TfrmGeneCondition::LoadSide(const TDateSide& Side, const AnsiString& Entry, int First) {
  // First is the number of the side's "Y"/"N" field, so First 8 reads fields 8 to 12. A unit or
  // mode that is no number makes StrToInt raise, which cbodateconditionChange catches.
  auto f = [&](int i) { return SchemeField(Entry, First + i); };
  Side.active->SetChecked(f(0) == "Y");
  Side.count->SetText(f(1));
  Side.unit->SetItemIndex(rtl::StrToInt(f(2)));
  Side.mode->SetItemIndex(rtl::StrToInt(f(3)));
  Side.days->SetText(f(4));
}

void TfrmGeneCondition::cbodateconditionChange(TObject*) {
  // Must be off before the inputs are filled; otherwise their change handlers would write a
  // half-loaded mix of the old and the new entry back to the list.
  EnvEditing = false;
  try {
    TfrmBaseGene* owner = OwnerForm();
    const int i = cbodatecondition->ItemIndex();
    if (!owner || i < 0 || i >= owner->DateEnvList->Count()) return;
    const AnsiString entry = (*owner->DateEnvList)[i];
    if (SchemeField(entry, 1) == "0") {
      ShowKind(true);
      LoadSide(BeginSide(), entry, 3);
      // The combo box is passed as the sender so that SideClick only sets the enabled states and
      // does not write. The mode handler has to come second: it overrides what the click handler
      // set for the days input.
      spDate_BClick(cbodatecondition);
      cboSetDay_B2Change(cbodatecondition);
      LoadSide(EndSide(), entry, 8);
      spDate_EClick(cbodatecondition);
      cboSetDay_E2Change(cbodatecondition);
    } else if (SchemeField(entry, 1) == "1") {
      ShowKind(false);
      LoadSide(SingleSide(), entry, 3);
      edSetDateClick(cbodatecondition);
      cboSetDay2Change(cbodatecondition);
    }
    UpdateDateEnv();
  } catch (const Exception&) {
    // An entry that does not read leaves the inputs as they are.
  }
}

void TfrmGeneCondition::UpdateDateEnv() {
  TfrmBaseGene* owner = OwnerForm();
  const int i = cbodatecondition->ItemIndex();
  if (!owner || !owner->DateEnvList || i < 0 || i >= owner->DateEnvList->Count()) return;
  // Kind, name and last field are carried over from the stored entry, and only the sides are read
  // from the inputs. Put keeps the entry at its index, as the combo box requires.
  const AnsiString old = (*owner->DateEnvList)[i];
  const AnsiString name = SchemeField(old, 2);
  if (SchemeField(old, 1) == "0") {
    owner->DateEnvList->Put(i, RangeEntry(name, SchemeField(old, 13)));
    ShowKind(true);
  } else if (SchemeField(old, 1) == "1") {
    owner->DateEnvList->Put(i, SingleEntry(name, SchemeField(old, 8)));
    ShowKind(false);
  }
}

// ------------------------------------------------------------------ inputs

void TfrmGeneCondition::SideClick(const TDateSide& Side, TObject* Sender) {
  const bool on = Side.active->Checked();
  for (TControl* c : {static_cast<TControl*>(Side.count), static_cast<TControl*>(Side.unit),
                      static_cast<TControl*>(Side.mode), static_cast<TControl*>(Side.days)})
    c->SetEnabled(on);
  // A click on the check box itself is written at once, whatever EnvEditing says; calls made while
  // loading pass another sender and are not.
  if (Sender == Side.active) UpdateDateEnv();
}

void TfrmGeneCondition::ModeChange(const TDateSide& Side) {
  // Days are added only in the first mode ("加/减"), whatever the check box says.
  Side.days->SetEnabled(Side.mode->ItemIndex() == 0);
  // Written only after an Enter handler has set EnvEditing, so a mode set by LoadSide is not
  // stored from here.
  if (EnvEditing) UpdateDateEnv();
}

// The sender is passed on because SideClick decides by it whether to write.
void TfrmGeneCondition::spDate_BClick(TObject* Sender) { SideClick(BeginSide(), Sender); }
void TfrmGeneCondition::spDate_EClick(TObject* Sender) { SideClick(EndSide(), Sender); }
void TfrmGeneCondition::edSetDateClick(TObject* Sender) { SideClick(SingleSide(), Sender); }
void TfrmGeneCondition::cboSetDay_B2Change(TObject*) { ModeChange(BeginSide()); }
void TfrmGeneCondition::cboSetDay_E2Change(TObject*) { ModeChange(EndSide()); }
void TfrmGeneCondition::cboSetDay2Change(TObject*) { ModeChange(SingleSide()); }

void TfrmGeneCondition::seSetDay_B1Change(TObject*) {
  if (EnvEditing) UpdateDateEnv();
}
void TfrmGeneCondition::seSetDay1Change(TObject*) {
  if (EnvEditing) UpdateDateEnv();
}
void TfrmGeneCondition::cboSetDay1Change(TObject*) {
  if (EnvEditing) UpdateDateEnv();
}

// Leaving an input does not switch this off again; it lasts until another entry is chosen or
// SetDateEnv runs.
void TfrmGeneCondition::seSetDay_B1Enter(TObject*) { EnvEditing = true; }
void TfrmGeneCondition::seSetDay1Enter(TObject*) { EnvEditing = true; }

namespace {
// A spin left empty, with no whole number or with 0 shows "0".
void ZeroWhenEmpty(TObject* Sender) {
  auto* spin = dynamic_cast<TSpinEdit*>(Sender);
  if (!spin) return;
  int64_t v = 0;
  // "abc", an empty text and "00" all become "0", while "007" reads as 7 and stays as typed. The
  // last test avoids setting a text that is already "0".
  if ((!rtl::TryStrToInt64(rtl::Trim(spin->Text()), v) || v == 0) && spin->Text() != "0") spin->SetText("0");
}
}  // namespace

void TfrmGeneCondition::seSetDay_B1Exit(TObject* Sender) { ZeroWhenEmpty(Sender); }
void TfrmGeneCondition::seSetDay1Exit(TObject* Sender) { ZeroWhenEmpty(Sender); }

// ------------------------------------------------------------------ closing

void TfrmGeneCondition::btnOkClick(TObject*) {
  // Returning without a modal result keeps the dialog open for another try. ShowGeneCondition's
  // callers can therefore take an empty name as a cancel.
  if (rtl::Trim(edConName->Text()).empty()) {
    ConvMessageDlg(DialogText("sEmptyProjName", "方案名不可空白!"), mtError, TMsgDlgButtons{mbOK});
    if (edConName->CanFocus()) edConName->SetFocus();
    return;
  }
  TfrmBaseGene* owner = OwnerForm();
  Variant found;
  // The scheme is looked up by name, user and program together. DataQuery also answers false when
  // it cannot ask, and the dialog then closes without the question.
  const bool exists =
      owner && owner->DataQuery("GENES", "01", false, found,
                                Variant::ArrayOf({edConName->Text(), owner->UserID, owner->ProgramID}));
  if (exists) {
    if (ConvMessageDlg(DialogText("sReplaceProj", "此方案名已存在！是否将原来的方案替换为此方案?"), mtConfirmation,
                       TMsgDlgButtons{mbOK, mbCancel}) != mrOk) {
      if (edConName->CanFocus()) edConName->SetFocus();
      return;
    }
    // Set only after the user has agreed; declining returns to the name field with the flag still
    // false.
    ReplaceExisting = true;
  }
  SetModalResult(mrOk);
}

void TfrmGeneCondition::FormKeyPress(TObject*, char& Key) {
  if (Key != '\r') return;
  // Enter is consumed here and moves the focus to the next control instead.
  Key = 0;
  SelectNext(ActiveControl(), true, true);
}

// ------------------------------------------------------------------ showing

Variant ShowGeneCondition(const AnsiString& DateFields, TfrmBaseGene* Owner, int SkipCount) {
  TfrmGeneCondition* d = TfrmGeneCondition::CreateDialog(Owner, DateFields, SkipCount);
  // Stands as the answer unless OK was chosen. Its texts are read before the dialog is freed.
  // Cancelling does not undo edits to the date entries, since those went into the owner's
  // DateEnvList as they were made.
  Variant answer = Variant::ArrayOf({AnsiString(), AnsiString(), AnsiString()});
  try {
    if (d->ShowModal() == mrOk) answer = Variant::ArrayOf({d->edConName->Text(), d->DateFieldsText, d->ReplaceExisting});
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
  return answer;
}
