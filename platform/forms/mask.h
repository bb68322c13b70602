// TMaskEdit: an edit whose text follows an edit mask.
//
// A mask is "positions;save-literals;blank", as the runtime writes them
// ("9999/99/99;1; "): input positions (0 9 # L l A a C c), literal characters
// (anything else; "\" makes the next character literal), case switches (> <
// <>) and "!" (kept, no effect here). "/" and ":" stand for the date and time
// separators. EditText always shows every position (the blank character for an
// empty input position); Text keeps the literals only when save-literals is
// "1", and shows empty positions as blanks.
//
// Partial: the positions are filled literal-aware (a typed or assigned
// character that matches the literal at its place is taken as that literal),
// but required positions are not enforced on exit; the full mask engine comes
// with the date fields.
#pragma once

#include "platform/forms/stdctrls.h"

// The parsed mask.
struct TEditMaskInfo {
  struct Position {
    bool literal = false;
    char ch = 0;    // the literal, or the input kind ('0', '9', 'L'...)
    int caseMode = 0;  // 1 upper, -1 lower
  };
  std::vector<Position> positions;
  bool saveLiterals = true;
  char blank = '_';
  bool Empty() const { return positions.empty(); }
};
TEditMaskInfo ParseEditMask(const AnsiString& mask);
// Whether ch may stand at an input position of that kind.
bool MaskCharFits(char kind, char ch);
// The mask's edit text for a value (with or without literals, as the mask saves them).
AnsiString FormatMaskText(const AnsiString& mask, const AnsiString& value);

// The process-wide date separator that "/" in a mask stands for (the regional settings).
char MaskDateSeparator();

class TCustomMaskEdit : public TCustomEdit {
  KV_CLASS(TCustomMaskEdit, TCustomEdit)
 public:
  explicit TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}
  const AnsiString& EditMask() const { return editMask_; }
  // Keeps the text (re-formatted under the new mask).
  void SetEditMask(const AnsiString& mask);
  bool IsMasked() const { return !mask_.Empty(); }
  // Every position, literals and blank characters included.
  AnsiString EditText() const { return TControl::Text(); }
  void SetEditText(const AnsiString& s);
  AnsiString Text() const override;
  void SetText(const AnsiString& s) override;

 protected:
  void DefaultChar(char& key) override;

 private:
  AnsiString Fill(const AnsiString& value, bool withLiterals) const;
  AnsiString editMask_;
  TEditMaskInfo mask_;
};

class TMaskEdit : public TCustomMaskEdit {
  KV_CLASS(TMaskEdit, TCustomMaskEdit)
 public:
  explicit TMaskEdit(TComponent* owner) : TCustomMaskEdit(owner) {}
};
