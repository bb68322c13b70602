#include "ui/controls/kv_spin_edit.h"

KV_REGISTER_CLASS(TKvSpinEdit) {}

namespace {
// A sign at the second character or later.
bool SignAfterFirst(const AnsiString& text, char sign) { return text.find(sign, 1) != AnsiString::npos; }
}  // namespace

void TKvSpinEdit::Change() {
  // Setting the text raises Change again, so the rule repeats on the shorter text.
  for (char sign : {'+', '-'})
    if (SignAfterFirst(Text(), sign)) SetText(Text().substr(0, Text().size() - 1));
  if (!rtl::Trim(Text()).empty()) TSpinEdit::Change();
}
