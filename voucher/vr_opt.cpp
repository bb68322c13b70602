// The voucher-type layer of the voucher option form: its controls, the host
// commands that name a voucher, and the hand-over to the standard layout.
#include "voucher/vr_opt.h"

#include "lib/variant_text.h"
#include "ui/controls/bit_check_box.h"
#include "ui/controls/db_label.h"
#include "ui/controls/glyph_buttons.h"
#include "voucher/vr_layout_handover.h"

// The quoted names are how the form resource finds its components and event handlers, so renaming
// a member here means keeping its string in step with the resource.
KV_REGISTER_CLASS(TfrmVROpt) {
  c.Field("grpNote", &TfrmVROpt::grpNote);
  c.Field("lblNoteID", &TfrmVROpt::lblNoteID);
  c.Field("edtNoteID", &TfrmVROpt::edtNoteID);
  c.Field("btnNote", &TfrmVROpt::btnNote);
  c.Field("lblNote1", &TfrmVROpt::lblNote1);
  c.Field("lblNote2", &TfrmVROpt::lblNote2);
  c.Field("lblNote3", &TfrmVROpt::lblNote3);
  c.Field("edtNote1", &TfrmVROpt::edtNote1);
  c.Field("edtNote2", &TfrmVROpt::edtNote2);
  c.Field("edtNote3", &TfrmVROpt::edtNote3);
  c.Field("grpSignIn", &TfrmVROpt::grpSignIn);
  c.Field("lblSignInID", &TfrmVROpt::lblSignInID);
  c.Field("edtSignInID", &TfrmVROpt::edtSignInID);
  c.Field("btnSignIn", &TfrmVROpt::btnSignIn);
  c.Field("lblSignIn1", &TfrmVROpt::lblSignIn1);
  c.Field("lblSignIn2", &TfrmVROpt::lblSignIn2);
  c.Field("lblSignIn3", &TfrmVROpt::lblSignIn3);
  c.Field("edtSignIn1", &TfrmVROpt::edtSignIn1);
  c.Field("edtSignIn2", &TfrmVROpt::edtSignIn2);
  c.Field("edtSignIn3", &TfrmVROpt::edtSignIn3);
  c.Field("chkNoteEPPrint", &TfrmVROpt::chkNoteEPPrint);
  c.Field("chkSignInEPPrint", &TfrmVROpt::chkSignInEPPrint);
  c.Field("chkTotalPrint", &TfrmVROpt::chkTotalPrint);
  c.Method<&TfrmVROpt::edtNoteIDEnter>("edtNoteIDEnter");
  c.Method<&TfrmVROpt::edtNoteIDExit>("edtNoteIDExit");
  c.Method<&TfrmVROpt::edtSignInIDEnter>("edtSignInIDEnter");
  c.Method<&TfrmVROpt::edtSignInIDExit>("edtSignInIDExit");
  c.Method<&TfrmVROpt::tsOption2Show>("tsOption2Show");
  c.Method<&TfrmVROpt::FormClose>("FormClose");
}

namespace {

// The longest footer or sign-off line, in bytes.
constexpr int kBlockLineMaxBytes = 255;
// The sign-off id that stands for the workflow system's sign-off records.
constexpr const char* kWorkflowSignOffID = "SANCTR";

}  // namespace

TfrmVROpt::TfrmVROpt(TComponent* owner) : TfrmVRBaseOpt(owner) {}

// The inherited set-up runs first; what follows sets this layer's own starting state, and clearing
// the two mode flags undoes what an earlier host command left set.
void TfrmVROpt::InitProgramInfo() {
  TfrmVRBaseOpt::InitProgramInfo();
  for (TEdit* e : {edtNote1, edtNote2, edtNote3, edtSignIn1, edtSignIn2, edtSignIn3}) e->SetMaxLength(kBlockLineMaxBytes);
  chkTotalPrint->SetChecked(false);
  chkTotalPrint->SetEnabled(false);
  HostCommandMode = false;
  ExportMode = false;
}

// The voucher type is the first element of Key. Its settings are loaded before the inherited run,
// because that run must already find the format and blocks of this type in place.
bool TfrmVROpt::RunWithParams(const Variant& Key, bool Preview) {
  HostCommandMode = true;
  Variant row;
  LoadTypeSettings(VarElementText(Key, 0), true, row);
  // Only an Empty row means the type was not found. A blank type gives the program row or an empty
  // text, neither of which is Empty, so the run goes on with the program's settings.
  if (row.IsEmpty()) return false;
  return TfrmVRBaseOpt::RunWithParams(Key, Preview);
}

// Works as RunWithParams does, but passes false for ShowErrors, so a missing type is reported
// through the false result alone.
bool TfrmVROpt::ExportWithParams(const Variant& Key, int Kind, int DPI, const AnsiString& Path,
                                 const AnsiString& Extra) {
  HostCommandMode = true;
  ExportMode = true;
  Variant row;
  LoadTypeSettings(VarElementText(Key, 0), false, row);
  if (row.IsEmpty()) return false;
  return TfrmVRBaseOpt::ExportWithParams(Key, Kind, DPI, Path, Extra);
}

// Collects the settings from the controls as they stand now, not from the table rows, so edits
// made after LoadTypeSettings filled them are what the layout receives.
void TfrmVROpt::AfterDataFound(TfrmVRBaseFmt* FormatForm) {
  // The base operation does nothing and is not called.
  if (!FormatForm) return;
  TVRLayoutSettings s;
  s.VoucherType = VoucherType;
  s.WorkflowSignOff = edtSignInID->Text() == kWorkflowSignOffID;
  s.ProgramID = ProgramID;
  s.VoucherTitle = VoucherTitle;
  s.PrintDate = DateToStorage(edPrintDate->Text());
  s.SignOffEverySheet = chkSignInEPPrint->Checked();
  s.NoteEverySheet = chkNoteEPPrint->Checked();
  s.TotalsEverySheet = chkTotalPrint->Checked();
  s.NoteLines = {edtNote1->Text(), edtNote2->Text(), edtNote3->Text()};
  s.SignOffLines = {edtSignIn1->Text(), edtSignIn2->Text(), edtSignIn3->Text()};
  // The answer is ignored on purpose: a format form that is no standard layout takes no settings,
  // and the run continues without them.
  HandOverToLayout(*FormatForm, s);
}

void TfrmVROpt::tsOption2Show(TObject* Sender) {
  TfrmVRBaseOpt::tsOption2Show(Sender);
  // Takes top before left, the reverse of SetBounds: place(lblToday, 12, 4) puts the label at left
  // 4, top 12, keeping its size.
  auto place = [](TControl* c, int top, int left) { c->SetBounds(left, top, c->Width(), c->Height()); };
  place(lblToday, 12, 4);
  edPrintDate->SetBounds(60, 8, 85, edPrintDate->Height());
  btnPrintDate->SetF2Control(edPrintDate);
  // Aligns to the edit's bounds, so the edit must be placed and bound to the button first.
  btnPrintDate->AlignToF2Control();
  place(lblFormStyleName, 12, 180);
  place(cboFormStyleName, 8, 260);
  place(lblDateType, 12, 390);
  place(cboDateType, 8, 440);
}

// Calls the TfrmBaseGene handler directly, passing over the TfrmVRBaseOpt level.
void TfrmVROpt::FormClose(TObject* Sender, TCloseAction& Action) { TfrmBaseGene::FormClose(Sender, Action); }
