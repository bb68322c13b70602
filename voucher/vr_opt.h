// TfrmVROpt: the voucher option form with the print settings the ERP keeps
// per voucher type and per program: the format to print with and whether the
// user may change it, the page footer and sign-off blocks of three lines
// each, whether footer, sign-off and totals print on every sheet, and the
// voucher name. They are read from the voucher-type table (BZNMQ), the
// program table (BZNMT) and the footer/sign-off table (BZNMS) through the
// manager's validator, applied whenever a voucher type is chosen or a host
// command names one, and handed to the standard voucher layout after the
// data has been found.
#pragma once

#include "voucher/vr_base_opt.h"

class TBitCheckBox;
class TGroupBox;

class TfrmVROpt : public TfrmVRBaseOpt {
  KV_CLASS(TfrmVROpt, TfrmVRBaseOpt)
 public:
  explicit TfrmVROpt(TComponent* owner);

  // Components added on tsOption2.
  TGroupBox* grpNote = nullptr;
  TLabel* lblNoteID = nullptr;
  TEdit* edtNoteID = nullptr;
  TF2Button* btnNote = nullptr;
  TLabel* lblNote1 = nullptr;
  TLabel* lblNote2 = nullptr;
  TLabel* lblNote3 = nullptr;
  TEdit* edtNote1 = nullptr;
  TEdit* edtNote2 = nullptr;
  TEdit* edtNote3 = nullptr;
  TGroupBox* grpSignIn = nullptr;
  TLabel* lblSignInID = nullptr;
  TEdit* edtSignInID = nullptr;
  TF2Button* btnSignIn = nullptr;
  TLabel* lblSignIn1 = nullptr;
  TLabel* lblSignIn2 = nullptr;
  TLabel* lblSignIn3 = nullptr;
  TEdit* edtSignIn1 = nullptr;
  TEdit* edtSignIn2 = nullptr;
  TEdit* edtSignIn3 = nullptr;
  TBitCheckBox* chkNoteEPPrint = nullptr;
  TBitCheckBox* chkSignInEPPrint = nullptr;
  TBitCheckBox* chkTotalPrint = nullptr;

  // Fields, in declared order.
  AnsiString DocKind;          // the voucher program's document kind; keys the voucher-type query "38"
  AnsiString EnteredID;        // the footer or sign-off id edit's text when it was entered
  AnsiString VoucherTitle;     // the voucher name of the voucher-type row
  bool HostCommandMode = false;  // a host command (6 or 11) ran on this form; stays set
  AnsiString VoucherType;      // the voucher type of the last LoadTypeSettings
  bool ExportMode = false;     // host command 11 ran on this form; stays set

  // Overrides; each runs the inherited operation first.
  void InitProgramInfo() override;
  bool RunWithParams(const Variant& Key, bool Preview) override;
  void AfterDataFound(TfrmVRBaseFmt* FormatForm) override;
  bool ExportWithParams(const Variant& Key, int Kind, int DPI, const AnsiString& Path,
                        const AnsiString& Extra) override;
  // The footer and sign-off ids; any other control goes to the inherited handler.
  void OpenLookupFor(Word Key, TWinControl* Control) override;

  // The settings of a voucher type: format, every-sheet flags, voucher name,
  // footer and sign-off blocks. Row := the voucher-type row; it stays Empty
  // when the type is not found (E 100007). An empty type applies the
  // program's settings, and Row is then the program row or the empty text.
  void LoadTypeSettings(const AnsiString& Type, bool ShowErrors, Variant& Row);
  // Fills the block from BZNMS; an empty id empties it. An id the table does
  // not hold empties the block and answers False after W 000004 when
  // ShowError is set, else True.
  bool LoadFooter(const AnsiString& ID, bool ShowError);
  bool LoadSignOff(const AnsiString& ID, bool ShowError);

  // Published handlers bound by the form resource.
  void edtNoteIDEnter(TObject* Sender);
  void edtNoteIDExit(TObject* Sender);
  void edtSignInIDEnter(TObject* Sender);
  void edtSignInIDExit(TObject* Sender);
  void tsOption2Show(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

 private:
  // One of the two blocks: its kind in BZNMS, its edits and its message.
  struct TBlock {
    const char* kind;          // "1" footer, "2" sign-off
    const char* missingText;   // the R message naming the block in W 000004
    TGroupBox* group;
    TEdit* id;
    TF2Button* button;
    TEdit* lines[3];
    TBitCheckBox* everySheet;
  };
  TBlock NoteBlock() const;
  TBlock SignOffBlock() const;
  bool LoadBlock(const TBlock& Block, const AnsiString& ID, bool ShowError);
  // The lookup window of a block's ids; its first row fills the block.
  void LookupBlock(const TBlock& Block);
  void IdExit(const TBlock& Block);
  // The id edit's colour and the other controls follow the group's state.
  static void ShowBlockState(const TBlock& Block);
  // The voucher-type row found: format, flags, title, footer and sign-off.
  void ApplyTypeRow(const Variant& TypeRow, const Variant& ProgramRow, bool ShowErrors);
  // No voucher type: the program's blocks and format.
  void ApplyProgramRow(const Variant& ProgramRow, bool ShowErrors);
  Variant ProgramRow();
};
