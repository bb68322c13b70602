/*
 * Turns condition values into SQL text and collects them in one WHERE clause. BuildConditionWhere
 * reads the marker in element 0 and hands the value to the range or the list builder. Both clear
 * Part first, build their own text in it and join it to Where through AppendPart.
 */
#include "lib/sql_conditions.h"

#include <cctype>

#include "lib/variant_text.h"

const AnsiString kRangeMarker(1, '\x04');
const AnsiString kListMarker(1, '\x05');

namespace {

// A list value: the element's text, or element 0 of a nested row.
AnsiString ListValueText(const Variant& arr, int i) {
  const Variant* e = VarElement(arr, i);
  if (!e) return {};
  return e->Deref().IsArray() ? VarElementText(*e, 0) : VarTextOrEmpty(*e);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A decimal number literal: [+-] digits [. digits] [e [+-] digits], with at
// least one digit before or after the point.
bool IsNumberText(const AnsiString& s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  // Counts digits on both sides of the point, so "5." and ".5" pass while "." fails.
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Anything left over makes the text invalid: "12abc" stops at the "a" and is refused.
  return i == n;
}

// A value of a numeric kind as it goes into the SQL text.
AnsiString CheckedNumber(const AnsiString& field, const AnsiString& value) {
  // An empty value passes, because it stands for a missing bound.
  if (!value.empty() && !IsNumberText(value))
    throw ESqlValueError("Condition on " + field + ": '" + value + "' is not a valid number");
  return value;
}

// The part's own blanks are kept: " (F>=5)" added to an empty clause gives two blanks after
// "Where".
void AppendPart(AnsiString& where, const AnsiString& part) {
  if (part.empty()) return;
  where = where.empty() ? "Where " + part : where + " and " + part;
}

AnsiString RangeCondition(const AnsiString& f, const AnsiString& l, const AnsiString& u, bool quoted) {
  auto v = [quoted](const AnsiString& x) { return quoted ? rtl::QuotedStr(x) : x; };
  const char* gap = quoted ? " " : "";  // kind 1 writes a blank after ">=" and "<="
  if (!l.empty() && !u.empty()) {
    // Texts are compared, not numbers: 1 and 1.0 still give a Between.
    if (l == u) return " (" + f + "=" + v(l) + ") ";
    return " (" + f + " Between " + v(l) + " and " + v(u) + ") ";
  }
  if (!l.empty()) return " (" + f + ">=" + gap + v(l) + ")";
  if (!u.empty()) return " (" + f + "<=" + gap + v(u) + " OR " + f + " IS NULL )";
  return {};
}

}  // namespace

int ConditionKind(const Variant& Cond) {
  if (!Cond.Deref().IsArray()) return -1;
  AnsiString first = VarElementText(Cond, 0);
  if (first == kListMarker) return 1;
  if (first == kRangeMarker) return 0;
  return -1;
}

void BuildConditionWhere(AnsiString& Where, const AnsiString& Field, const Variant& Cond,
                         AnsiString& Part, int ValueKind) {
  Part.clear();
  // Checked here as well because BuildListWhere takes no value kind and would build its condition
  // regardless.
  if (ValueKind < 1 || ValueKind > 3) return;
  switch (ConditionKind(Cond)) {
    case 1: BuildListWhere(Where, Field, Cond, Part); break;
    case 0: BuildRangeWhere(Where, Field, Cond, Part, true, ValueKind); break;
    default: BuildRangeWhere(Where, Field, Cond, Part, false, ValueKind); break;
  }
}

void BuildRangeWhere(AnsiString& Where, const AnsiString& Field, const Variant& Cond,
                     AnsiString& Part, bool HasMarker, int ValueKind) {
  Part.clear();
  if (ValueKind < 1 || ValueKind > 3) return;
  AnsiString lower, upper;
  const Variant& c = Cond.Deref();
  if (c.IsArray()) {
    // With a marker the bounds sit one element further on: [#4, 10, 20] reads elements 1 and 2, a
    // plain pair [10, 20] elements 0 and 1.
    int s = HasMarker ? 1 : 0;
    lower = VarElementText(c, s);
    upper = VarElementText(c, s + 1);
  } else {
    lower = VarTextOrEmpty(c);
  }
  bool numeric = ValueKind != 1;
  if (numeric) {
    // Trimming comes first, as the number check accepts no blanks; a value of blanks only becomes
    // a missing bound. The check throws before Part and Where receive any text.
    lower = CheckedNumber(Field, rtl::Trim(lower));
    upper = CheckedNumber(Field, rtl::Trim(upper));
  }
  Part = RangeCondition(Field, lower, upper, !numeric);
  AppendPart(Where, Part);
}

void BuildListWhere(AnsiString& Where, const AnsiString& Field, const Variant& Cond,
                    AnsiString& Part) {
  Part.clear();
  const Variant& c = Cond.Deref();
  AnsiString joined;
  // Empty values leave no gap: a, an empty text and b'c give 'a', 'b''c'.
  auto add = [&joined](const AnsiString& value) {
    if (value.empty()) return;
    if (!joined.empty()) joined += ", ";
    joined += rtl::QuotedStr(value);
  };
  if (c.IsArray()) {
    // An array of more than one dimension yields no values. The loop starts at 1 because element 0
    // is the marker.
    if (c.DimCount() == 1)
      for (int i = 1; i <= c.HighBound(); ++i) add(ListValueText(c, i));
  } else {
    add(VarTextOrEmpty(c));
  }
  // Without values Where stays as it was, since an empty IN list is not valid SQL.
  if (joined.empty()) return;
  Part = "(" + Field + " IN (" + joined + "))";
  AppendPart(Where, Part);
}
