// Voucher-type settings of the voucher option form: the voucher-type and
// program rows, the footer and sign-off blocks with their id edits and lookup
// windows.
#include "lib/variant_text.h"
#include "platform/graphics/colors.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher/vr_opt.h"

namespace {

// Positions in the voucher-type row (BZNMQ "38" / "08").
enum : int {
  kTypeNoteID = 1,
  kTypeNoteEditable = 2,
  kTypeSignOffID = 3,
  kTypeSignOffEditable = 4,
  kTypeNoteEverySheet = 7,
  kTypeSignOffEverySheet = 8,
  kTypeFormat = 9,
  kTypeFormatChangeable = 10,
  kTypeTitle = 11,
  kTypeTotalsEverySheet = 12,
};
// Positions in the program row (BZNMT "01").
enum : int { kProgramNoteID = 0, kProgramNoteEditable = 1, kProgramSignOffID = 6, kProgramSignOffEditable = 7,
             kProgramFormat = 12 };

// Value i of a row as text; empty when the row has no such value.
AnsiString At(const Variant& Row, int i) { return VarElementText(Row, i); }

// IsYes and IsNo are not opposites: a blank flag is neither. Which of them a caller uses decides
// what a blank means, fixed or editable.
bool IsYes(const AnsiString& Flag) { return rtl::UpperCase(Flag) == "Y"; }
bool IsNo(const AnsiString& Flag) { return rtl::UpperCase(Flag) == "N"; }

// The first row of a lookup window's answer; Empty when there is none.
Variant FirstRow(const Variant& Answer) {
  if (!Answer.IsArray() || Answer.HighBound() < Answer.LowBound()) return {};
  Variant row = Answer[Answer.LowBound()];
  return row.IsArray() ? row : Variant();
}

}  // namespace

// ---------------------------------------------------------------- footer and sign-off blocks

TfrmVROpt::TBlock TfrmVROpt::NoteBlock() const {
  // Bundles the query kind, the message text id and the controls of one block, so loading, lookup
  // and enabling are written once for both blocks.
  return {"1", "100235", grpNote, edtNoteID, btnNote, {edtNote1, edtNote2, edtNote3}, chkNoteEPPrint};
}

TfrmVROpt::TBlock TfrmVROpt::SignOffBlock() const {
  return {"2", "100236", grpSignIn, edtSignInID, btnSignIn, {edtSignIn1, edtSignIn2, edtSignIn3}, chkSignInEPPrint};
}

bool TfrmVROpt::LoadFooter(const AnsiString& ID, bool ShowError) { return LoadBlock(NoteBlock(), ID, ShowError); }

bool TfrmVROpt::LoadSignOff(const AnsiString& ID, bool ShowError) { return LoadBlock(SignOffBlock(), ID, ShowError); }

// Clears the block first, so an unknown id leaves it blank instead of showing the previous texts.
// False is returned only for a failed query with ShowError set; an empty ID is a plain clear and
// succeeds.
bool TfrmVROpt::LoadBlock(const TBlock& Block, const AnsiString& ID, bool ShowError) {
  Block.id->SetText("");
  for (TEdit* line : Block.lines) line->SetText("");
  if (ID.empty()) return true;
  Variant row;
  if (DataQuery("BZNMS", "01", false, row, Variant::ArrayOf({Block.kind, ID}))) {
    if (!FormConverted) row = ConvertDBToUI(row);
    Block.id->SetText(ID);
    for (int i = 0; i < 3; ++i) Block.lines[i]->SetText(At(row, i + 1));
    return true;
  }
  if (!ShowError) return true;
  AnsiString name = GetMessageText("R", Block.missingText);
  ShowMsg("W", "000004", {}, {name});
  return false;
}

// EnteredID is shared by both id edits. That works because one edit has the focus at a time and
// entering it stores its text anew.
void TfrmVROpt::edtNoteIDEnter(TObject*) { EnteredID = edtNoteID->Text(); }
void TfrmVROpt::edtSignInIDEnter(TObject*) { EnteredID = edtSignInID->Text(); }
void TfrmVROpt::edtNoteIDExit(TObject*) { IdExit(NoteBlock()); }
void TfrmVROpt::edtSignInIDExit(TObject*) { IdExit(SignOffBlock()); }

void TfrmVROpt::IdExit(const TBlock& Block) {
  AnsiString text = Block.id->Text();
  // An unchanged id is not queried again, so the lines keep what they show, including text typed
  // over them.
  if (text == EnteredID) return;
  // The failed load has already emptied the edit. CanFocus is asked first because SetFocus raises
  // an exception on a control that cannot take the focus.
  if (!LoadBlock(Block, text, true) && Block.id->CanFocus()) Block.id->SetFocus();
}

void TfrmVROpt::OpenLookupFor(Word Key, TWinControl* Control) {
  // The null test keeps a missing control from matching an edit pointer that is null as well.
  if (Control && Control == edtNoteID) LookupBlock(NoteBlock());
  else if (Control && Control == edtSignInID) LookupBlock(SignOffBlock());
  else TfrmVRBaseOpt::OpenLookupFor(Key, Control);
}

void TfrmVROpt::LookupBlock(const TBlock& Block) {
  Variant answer;
  F2Lookup("BZNMS", "01", Variant(AnsiString(Block.kind)), "", false, answer);
  // An empty answer leaves the block untouched, whereas an answer without a usable row goes on and
  // blanks it.
  if (answer.IsEmptyOrNull()) return;
  Variant row = FirstRow(answer);
  Block.id->SetText(At(row, 0));
  // Leaving the edit then reloads nothing.
  EnteredID = Block.id->Text();
  // The lookup row carries its id at 0 and the lines at 2 to 4; the row queried by LoadBlock has
  // them at 1 to 3.
  for (int i = 0; i < 3; ++i) Block.lines[i]->SetText(At(row, i + 2));
}

void TfrmVROpt::ShowBlockState(const TBlock& Block) {
  // The group's enabled state is the one source here. The Apply methods set it, and this must run
  // afterwards to carry it over to the button, lines and check box.
  const bool on = Block.group->Enabled();
  Block.id->SetColor(on ? clWindow : clBtnFace);
  Block.button->SetEnabled(on);
  for (TEdit* line : Block.lines) line->SetEnabled(on);
  Block.everySheet->SetEnabled(on);
}

// ---------------------------------------------------------------- voucher-type settings

Variant TfrmVROpt::ProgramRow() {
  Variant row;
  // Empty stands for no program row, and the callers test for it with IsEmpty. A row is returned
  // already converted where needed, so it must not be converted again.
  if (!DataQuery("BZNMT", "01", false, row, Variant::ArrayOf({ProgramID}))) return {};
  return FormConverted ? row : ConvertDBToUI(row);
}

void TfrmVROpt::LoadTypeSettings(const AnsiString& Type, bool ShowErrors, Variant& Row) {
  VoucherType = Type;
  const char* kind = HostCommandMode ? "08" : "38";
  Variant key = HostCommandMode ? Variant::ArrayOf({Type, Variant()}) : Variant::ArrayOf({Type, DocKind});
  // Row tells the outcomes apart: Empty after a failed type query, the type row after a good one.
  // For an empty Type it is the program row, or an empty string if there is none.
  Row = Variant();
  if (!Type.empty()) {
    Variant typeRow;
    if (!DataQuery("BZNMQ", kind, false, typeRow, key)) {
      // The blocks keep their state.
      ShowMsg("E", "100007", {}, {});
    } else {
      if (!FormConverted) typeRow = ConvertDBToUI(typeRow);
      Row = typeRow;
      ApplyTypeRow(typeRow, ProgramRow(), ShowErrors);
    }
  } else {
    Row = AnsiString();
    Variant program = ProgramRow();
    if (!program.IsEmpty()) Row = program;
    ApplyProgramRow(program, ShowErrors);
  }
  ShowBlockState(NoteBlock());
  ShowBlockState(SignOffBlock());
  // Runs last so that the user's default format overrides the one chosen from the type or program
  // row. Host command mode skips it unless exporting.
  if (!HostCommandMode || ExportMode) {
    AnsiString userDefault = GetUserDefaultFormat(VoucherType);
    if (userDefault != kNewFormat) SelectFormat(userDefault);
  }
}

void TfrmVROpt::ApplyTypeRow(const Variant& T, const Variant& P, bool ShowErrors) {
  SelectFormat(At(T, kTypeFormat));
  cboFormStyleName->SetEnabled(IsYes(At(T, kTypeFormatChangeable)));
  chkNoteEPPrint->SetChecked(IsYes(At(T, kTypeNoteEverySheet)));
  chkSignInEPPrint->SetChecked(IsYes(At(T, kTypeSignOffEverySheet)));
  VoucherTitle = At(T, kTypeTitle);
  // The program's format is a fallback, used only if the type's choice left the format box without
  // text.
  if (!P.IsEmpty() && cboFormStyleName->Text().empty()) SelectFormat(At(P, kProgramFormat));
  // Totals on every sheet unless the type says exactly "N".
  chkTotalPrint->SetEnabled(true);
  chkTotalPrint->SetChecked(At(T, kTypeTotalsEverySheet) != "N");

  struct Source {
    TBlock block;
    int typeID, typeEditable, programID, programEditable;
  };
  // The type's id wins over the program's, and the flag is read from the row that supplied the id.
  // Type id empty, program id "B2" with a blank flag: B2 is loaded and the block is fixed. If
  // neither has an id the block is open, except that without a program row a type flag "N" fixes
  // it.
  for (const Source& s : {Source{NoteBlock(), kTypeNoteID, kTypeNoteEditable, kProgramNoteID, kProgramNoteEditable},
                          Source{SignOffBlock(), kTypeSignOffID, kTypeSignOffEditable, kProgramSignOffID,
                                 kProgramSignOffEditable}}) {
    // Needed because the branches below load only when an id exists; otherwise the former type's
    // texts would remain.
    LoadBlock(s.block, "", false);
    bool editable;
    if (!At(T, s.typeID).empty()) {
      LoadBlock(s.block, At(T, s.typeID), ShowErrors);
      editable = IsYes(At(T, s.typeEditable));
    } else if (P.IsEmpty()) {
      // Only "N" makes a block without id fixed.
      editable = !IsNo(At(T, s.typeEditable));
    } else {
      editable = true;
      if (!At(P, s.programID).empty()) {
        LoadBlock(s.block, At(P, s.programID), ShowErrors);
        editable = IsYes(At(P, s.programEditable));
      }
    }
    s.block.group->SetEnabled(editable);
  }
}

// Serves the case without a voucher type. Both blocks are emptied and opened first, so with no
// program row they stay free for typing, while the format and the every-sheet boxes keep their
// state.
void TfrmVROpt::ApplyProgramRow(const Variant& P, bool ShowErrors) {
  for (const TBlock& b : {NoteBlock(), SignOffBlock()}) {
    b.group->SetEnabled(true);
    LoadBlock(b, "", false);
  }
  chkTotalPrint->SetEnabled(true);
  chkTotalPrint->SetChecked(false);
  if (P.IsEmpty()) return;
  chkNoteEPPrint->SetChecked(false);
  chkSignInEPPrint->SetChecked(false);
  struct Source {
    TBlock block;
    int id, editable;
  };
  for (const Source& s : {Source{NoteBlock(), kProgramNoteID, kProgramNoteEditable},
                          Source{SignOffBlock(), kProgramSignOffID, kProgramSignOffEditable}}) {
    // No id means nothing to protect, so the editable flag is ignored; with an id only "Y" leaves
    // the block open.
    if (At(P, s.id).empty()) {
      s.block.group->SetEnabled(true);
      continue;
    }
    LoadBlock(s.block, At(P, s.id), ShowErrors);
    s.block.group->SetEnabled(IsYes(At(P, s.editable)));
  }
  SelectFormat(At(P, kProgramFormat));
}
