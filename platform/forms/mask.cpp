/*
 * Parses an edit mask into a list of positions and fits text to it. The edit text has one
 * character for each position, literals and blanks included; the value has spaces for blanks, and
 * literals only if saveLiterals is set. FillPositions turns a value into edit text, and Text turns
 * it back. DefaultChar changes single positions in place, which keeps text and mask aligned.
 * Without a mask the control acts as a plain edit.
 */
#include "platform/forms/mask.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/publish.h"
#include "platform/os/regional_settings.h"

char MaskDateSeparator() { return os::RegionalSettings().DateSeparator; }

TEditMaskInfo ParseEditMask(const AnsiString& mask) {
  TEditMaskInfo info;
  if (mask.empty()) return info;
  // Fields are separated by unescaped ";": positions; save-literals; blank.
  std::vector<AnsiString> fields(1);
  for (size_t i = 0; i < mask.size(); ++i) {
    // An escaped pair is copied with its backslash, so an escaped ";" does not split the mask and
    // the second loop still sees the escape.
    if (mask[i] == '\\' && i + 1 < mask.size() && fields.size() == 1) {
      fields.back() += mask.substr(i, 2);
      ++i;
    } else if (mask[i] == ';' && fields.size() < 3) {
      fields.emplace_back();
    } else {
      fields.back() += mask[i];
    }
  }
  // Only a leading '0' turns literal saving off; an absent or empty field leaves the default.
  if (fields.size() > 1 && !fields[1].empty()) info.saveLiterals = fields[1][0] != '0';
  if (fields.size() > 2 && !fields[2].empty()) info.blank = fields[2][0];
  // 1 turns letters to upper case, -1 to lower case, 0 leaves them; the mode holds for the input
  // positions that follow until the mask changes it.
  int caseMode = 0;
  const AnsiString& p = fields[0];
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    TEditMaskInfo::Position pos;
    switch (c) {
      case '\\':
        if (i + 1 < p.size()) {
          pos.literal = true;
          pos.ch = p[++i];
          info.positions.push_back(pos);
        }
        continue;
      case '>':
        caseMode = 1;
        continue;
      case '<':
        if (i + 1 < p.size() && p[i + 1] == '>') {
          caseMode = 0;
          ++i;
        } else {
          caseMode = -1;
        }
        continue;
      case '!':
        continue;
      case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
        pos.ch = c;
        pos.caseMode = caseMode;
        break;
      case '/':
        pos.literal = true;
        // Read while parsing, so a mask already parsed keeps the separator it was given.
        pos.ch = MaskDateSeparator();
        break;
      case '_':
        pos.literal = true;
        pos.ch = ' ';
        break;
      default:
        pos.literal = true;
        pos.ch = c;
        break;
    }
    // Switches such as '!' and '>' used continue and take no position: "!99/99" gives five
    // entries.
    info.positions.push_back(pos);
  }
  return info;
}

bool MaskCharFits(char kind, char ch) {
  auto u = static_cast<unsigned char>(ch);
  bool digit = ch >= '0' && ch <= '9';
  // The cast keeps isalpha within its defined range. Bytes from 0x80 up count as letters whatever
  // the C locale says.
  bool letter = std::isalpha(u) || u >= 0x80;
  switch (kind) {
    case '0': case '9': return digit;
    case '#': return digit || ch == '+' || ch == '-';
    case 'L': case 'l': return letter;
    case 'A': case 'a': return letter || digit;
    case 'C': case 'c': return u >= 32 || u >= 0x80;
    default: return false;
  }
}

namespace {
char ApplyCase(char c, int mode) {
  if (mode > 0 && c >= 'a' && c <= 'z') return char(c - 32);
  if (mode < 0 && c >= 'A' && c <= 'Z') return char(c + 32);
  return c;
}

// The edit text (every position) for a value: literal-aware, blanks kept.
AnsiString FillPositions(const TEditMaskInfo& m, const AnsiString& value, bool withLiterals) {
  AnsiString out;
  size_t vi = 0;
  for (const auto& p : m.positions) {
    if (p.literal) {
      out += p.ch;
      // A literal found in the value is used up, a missing one is supplied: for "99/99" both
      // "12/34" and "1234" give "12/34". A space literal is matched only when the value carries
      // literals, since otherwise the space stands for an empty position.
      if (vi < value.size() && value[vi] == p.ch && (withLiterals || p.ch != ' ')) ++vi;
      continue;
    }
    char put = m.blank;
    // Takes the next character that fits and drops those that do not, so "1x2" fills "99" as "12".
    // A space or blank uses up one position and leaves it empty.
    while (vi < value.size()) {
      char c = value[vi++];
      if (c == ' ' || c == m.blank) break;
      if (MaskCharFits(p.ch, c)) {
        put = ApplyCase(c, p.caseMode);
        break;
      }
    }
    out += put;
  }
  return out;
}
}  // namespace

AnsiString FormatMaskText(const AnsiString& mask, const AnsiString& value) {
  TEditMaskInfo m = ParseEditMask(mask);
  // For value "1234", mask "99/99;0;_" returns "1234" and "99/99;1;_" returns "12/34"; the edit
  // text is "12/34" in both cases.
  AnsiString edit = FillPositions(m, value, m.saveLiterals);
  AnsiString out;
  for (size_t i = 0; i < m.positions.size(); ++i) {
    if (m.positions[i].literal) {
      if (m.saveLiterals) out += edit[i];
    } else {
      out += edit[i] == m.blank ? ' ' : edit[i];
    }
  }
  return out;
}

KV_REGISTER_CLASS(TCustomMaskEdit) {}
KV_REGISTER_CLASS(TMaskEdit) {
  c.Str("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
  c.Str("Text", &TMaskEdit::Text, &TMaskEdit::SetText);
  c.Int("MaxLength", &TMaskEdit::MaxLength, &TMaskEdit::SetMaxLength, 0);
  c.Bool("ReadOnly", &TMaskEdit::ReadOnly, &TMaskEdit::SetReadOnly, false);
  c.Int("PasswordChar", &TMaskEdit::PasswordChar, &TMaskEdit::SetPasswordChar, 0, "Char");
  c.Bool("AutoSelect", &TMaskEdit::AutoSelect, &TMaskEdit::SetAutoSelect, true);
  c.Bool("AutoSize", &TMaskEdit::AutoSize, &TMaskEdit::SetAutoSize, true);
  c.Str("ImeName", &TMaskEdit::ImeName, &TMaskEdit::SetImeName);
  PublishEvent(c, "OnChange", &TMaskEdit::OnChange);
}

AnsiString TCustomMaskEdit::Fill(const AnsiString& value, bool withLiterals) const {
  return FillPositions(mask_, value, withLiterals);
}

void TCustomMaskEdit::SetEditMask(const AnsiString& mask) {
  if (mask == editMask_) return;
  // The value has to be read before mask_ changes, because Text decodes the edit text by the
  // current mask.
  AnsiString keep = Text();
  const int selStart = SelStart(), selLength = SelLength();
  editMask_ = mask;
  mask_ = ParseEditMask(mask);
  if (IsMasked()) SetMaxLength(static_cast<int>(mask_.positions.size()));
  SetText(keep);
  // The selection stays where it was (a mask put on while entering keeps the
  // entering's select-all, so typing starts at the first position).
  const int n = static_cast<int>(EditText().size());
  SetSelStart(std::min(selStart, n));
  SetSelLength(std::min(selLength, n - SelStart()));
}

AnsiString TCustomMaskEdit::Text() const {
  AnsiString edit = TControl::Text();
  if (!IsMasked()) return edit;
  AnsiString out;
  // The second bound covers an edit text shorter than the mask.
  for (size_t i = 0; i < mask_.positions.size() && i < edit.size(); ++i) {
    if (mask_.positions[i].literal) {
      if (mask_.saveLiterals) out += edit[i];
    } else {
      out += edit[i] == mask_.blank ? ' ' : edit[i];
    }
  }
  return out;
}

void TCustomMaskEdit::SetText(const AnsiString& s) {
  TCustomEdit::SetText(IsMasked() ? Fill(s, mask_.saveLiterals) : s);
}

void TCustomMaskEdit::SetEditText(const AnsiString& s) {
  // Edit text carries its literals whatever saveLiterals says, so they are matched here, spaces
  // included.
  TCustomEdit::SetText(IsMasked() ? Fill(s, true) : s);
}

void TCustomMaskEdit::DefaultChar(char& key) {
  if (!IsMasked()) {
    TCustomEdit::DefaultChar(key);
    return;
  }
  if (ReadOnly()) return;
  AnsiString edit = EditText();
  int n = static_cast<int>(mask_.positions.size());
  int pos = SelStart();
  // Only the local copy is emptied; a key refused further down returns before SetText and leaves
  // the text and selection as they were.
  if (SelLength() > 0) {  // typing over a selection empties its input positions
    for (int i = pos; i < pos + SelLength() && i < n; ++i)
      if (!mask_.positions[i].literal) edit[i] = mask_.blank;
  }
  if (key == '\b') {
    if (SelLength() == 0) {
      // Steps left over literals to the nearest input position: in "12/34" with the caret after
      // the slash, backspace blanks the 2 and leaves the caret before it.
      do --pos;
      while (pos >= 0 && mask_.positions[pos].literal);
      if (pos < 0) return;
      edit[pos] = mask_.blank;
    }
  } else {
    if (static_cast<unsigned char>(key) < 32) return;
    // With "12/__" and the caret at 2, typing the slash only moves the caret to 3, while typing 3
    // skips the slash, fills position 3 and leaves the caret at 4.
    while (pos < n && mask_.positions[pos].literal) {
      bool isThatLiteral = mask_.positions[pos].ch == key;
      ++pos;
      if (isThatLiteral) {
        SetSelStart(pos);
        SetSelLength(0);
        return;
      }
    }
    if (pos >= n || !MaskCharFits(mask_.positions[pos].ch, key)) return;
    edit[pos] = ApplyCase(key, mask_.positions[pos].caseMode);
    ++pos;
    while (pos < n && mask_.positions[pos].literal) ++pos;
  }
  // Calls the base class directly because edit is already aligned with the mask; this class's
  // SetText would fit it again as a value.
  TCustomEdit::SetText(edit);
  SetModified(true);
  SetSelStart(pos);
  SetSelLength(0);
}
