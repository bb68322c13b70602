/*
 * Converts variants to the kind of a field, formats them as text and compares them.
 * CoerceFieldValue sends texts through parsers that follow the regional settings and leaves other
 * variants to their own conversions, so stored values and search keys end up in the same form.
 * CompareFieldValues relies on that form when it picks a comparison by kind. The parsing helpers
 * consume a string view from the front and report failure by returning false, which
 * CoerceFieldValue turns into an error naming the field.
 */
#include "platform/db/field_values.h"

#include <cmath>

#include "platform/os/regional_settings.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numbers.h"

namespace {

[[noreturn]] void NotValid(const AnsiString& text, const char* what, const AnsiString& fieldName) {
  throw EConvertError("'" + text + "' is not a valid " + what + " value for field '" + fieldName + "'");
}

// Values outside the 32-bit range keep 64 bits: 3000000000 stays a long long, while 12 becomes an
// int.
Variant FitInteger(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return Variant(static_cast<int>(v));
  return Variant(static_cast<long long>(v));
}

// Splits "12" out of "12/31/..." at the given separators; false when no digits.
bool TakeNumber(std::string_view& s, int& out) {
  size_t i = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i < 9) ++i;
  if (i == 0) return false;
  // The nine-digit limit above keeps std::stoi from overflowing, as 999999999 still fits an int.
  out = std::stoi(std::string(s.substr(0, i)));
  s.remove_prefix(i);
  return true;
}

bool TakeSeparator(std::string_view& s, char sep) {
  // Besides the regional separator, '/' and '-' are accepted whatever the settings say.
  if (s.empty() || (s[0] != sep && s[0] != '/' && s[0] != '-')) return false;
  s.remove_prefix(1);
  return true;
}

// A date text in the order of the regional short date format (year, month and
// day in the order their letters first appear), with an optional time.
bool TryTextToDateTime(std::string_view text, TDateTime& out) {
  const TFormatSettings& fs = os::RegionalSettings();
  AnsiString order;
  // Only the first occurrence of each letter counts, so "M/d/yyyy" gives "MDY". A format lacking
  // one of the three falls back to "YMD".
  for (char ch : rtl::UpperCase(fs.ShortDateFormat))
    if ((ch == 'Y' || ch == 'M' || ch == 'D') && order.find(ch) == AnsiString::npos) order += ch;
  if (order.size() != 3) order = "YMD";
  std::string_view s = text;
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && !TakeSeparator(s, fs.DateSeparator)) return false;
    if (!TakeNumber(s, parts[i])) return false;
  }
  int y = 0, m = 0, d = 0;
  // Hands each number to the part its position stands for: with "MDY", "12/31/2024" gives m = 12,
  // d = 31, y = 2024.
  for (int i = 0; i < 3; ++i) (order[i] == 'Y' ? y : order[i] == 'M' ? m : d) = parts[i];
  // The date is written to out before the time is parsed, so callers must ignore out when the
  // result is false.
  if (!rtl::TryEncodeDate(y, m, d, out)) return false;
  while (!s.empty() && s[0] == ' ') s.remove_prefix(1);
  if (s.empty()) return true;
  int h = 0, n = 0, sec = 0;
  // An hour needs at least minutes after it: "12/31/2024 5" fails. Unlike dates, times accept the
  // regional separator only.
  if (!TakeNumber(s, h) || s.empty() || s[0] != fs.TimeSeparator) return false;
  s.remove_prefix(1);
  if (!TakeNumber(s, n)) return false;
  if (!s.empty() && s[0] == fs.TimeSeparator) {
    s.remove_prefix(1);
    if (!TakeNumber(s, sec)) return false;
  }
  TDateTime t;
  // Text left over after the time makes the whole value invalid.
  if (!s.empty() || !rtl::TryEncodeTime(h, n, sec, 0, t)) return false;
  out += t;
  return true;
}

template <class T>
int Order(T a, T b) {
  // Uses comparisons instead of subtraction, which could overflow for 64-bit values.
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

bool IsTextFieldType(TFieldType t) {
  return t == ftString || t == ftFixedChar || t == ftWideString || t == ftMemo || t == ftFmtMemo;
}

bool IsIntegerFieldType(TFieldType t) {
  return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint;
}

bool IsDateFieldType(TFieldType t) { return t == ftDate || t == ftTime || t == ftDateTime; }

Variant CoerceFieldValue(const Variant& value, TFieldType type, const AnsiString& fieldName) {
  const Variant& v = value.Deref();
  if (v.IsEmptyOrNull()) return Variant::Null();
  // Other variants become text by the rules of FieldValueText, so a date keeps its regional format
  // although ftString is passed.
  if (IsTextFieldType(type)) return v.BaseType() == varString ? v : Variant(FieldValueText(v, ftString));
  if (v.IsString()) {
    AnsiString text = rtl::Trim(v.AsString());
    // A text of blanks counts as no value for the kinds that are not text; text kinds returned
    // above and keep their blanks.
    if (text.empty()) return Variant::Null();
    if (IsIntegerFieldType(type)) {
      int64_t i;
      if (!rtl::TryStrToInt64(text, i)) NotValid(text, "integer", fieldName);
      return FitInteger(i);
    }
    if (type == ftFloat || type == ftCurrency || type == ftBCD) {
      double d;
      if (!rtl::TryStrToFloat(text, d)) NotValid(text, "floating point", fieldName);
      return type == ftFloat ? Variant(d) : Variant(Currency::FromDouble(d));
    }
    if (type == ftBoolean) {
      // Boolean texts are the two words only, in either case; "1" raises, whereas a numeric
      // variant goes to AsBoolean further down.
      if (rtl::SameText(text, "True")) return Variant(true);
      if (rtl::SameText(text, "False")) return Variant(false);
      NotValid(text, "boolean", fieldName);
    }
    if (IsDateFieldType(type)) {
      TDateTime d;
      if (!TryTextToDateTime(text, d)) NotValid(text, "date and time", fieldName);
      return Variant::FromDate(d);
    }
  }
  // Texts for the kinds handled above have returned or raised by now, so these conversions see
  // only non-text variants.
  if (IsIntegerFieldType(type)) return FitInteger(v.AsInt64());
  if (type == ftFloat) return Variant(v.AsDouble());
  if (type == ftCurrency || type == ftBCD) return Variant(v.AsCurrency());
  if (type == ftBoolean) return Variant(v.AsBoolean());
  if (IsDateFieldType(type)) return Variant::FromDate(v.AsDate());
  // Kinds with no rule of their own, such as ftBlob, keep the value unchanged.
  return v;
}

AnsiString FieldValueText(const Variant& value, TFieldType type) {
  const Variant& v = value.Deref();
  if (v.IsEmptyOrNull()) return {};
  // The variant's own type counts too, so a date held under a text kind is still formatted as a
  // date and time.
  if (IsDateFieldType(type) || v.BaseType() == varDate) {
    TDateTime d = v.AsDate();
    const TFormatSettings& fs = os::RegionalSettings();
    if (type == ftDate) return rtl::FormatDateTime("ddddd", d, fs);
    if (type == ftTime) return rtl::FormatDateTime("tt", d, fs);
    return rtl::FormatDateTime("c", d, fs);
  }
  return v.AsString();
}

int CompareFieldValues(const Variant& a, const Variant& b, TFieldType type, bool caseInsensitive) {
  bool an = a.IsEmptyOrNull(), bn = b.IsEmptyOrNull();
  // Two Nulls are equal, which lets Null rows group together at the front of an ascending order.
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  if (IsTextFieldType(type)) {
    AnsiString x = a.AsString(), y = b.AsString();
    if (caseInsensitive) return rtl::CompareText(x, y);
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
  }
  if (type == ftBoolean) return Order(int(a.AsBoolean()), int(b.AsBoolean()));
  if (IsIntegerFieldType(type)) return Order(a.AsInt64(), b.AsInt64());
  // Compares the scaled integers, so no floating-point rounding can make unequal amounts look
  // equal.
  if (type == ftCurrency || type == ftBCD) return Order(a.AsCurrency().scaled, b.AsCurrency().scaled);
  // Floats, dates and the remaining kinds are compared as doubles, so their values must be
  // convertible to one.
  return Order(a.AsDouble(), b.AsDouble());
}
