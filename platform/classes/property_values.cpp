/*
 * Converts form-text values and plain texts into calls of a property's setter. Both entry points
 * first make sure that a scalar setter exists, then convert according to the property's kind, and
 * reach the setter only when the conversion has succeeded. Numbers given for integer, character
 * and enumeration properties pass a range check on the way. Input that does not fit ends in an
 * exception naming the value, the property and its type.
 */
#include "platform/classes/property_values.h"

#include <climits>

#include "platform/classes/form_text_writer.h"
#include "platform/rtl/numbers.h"

namespace rtti {
namespace {

[[noreturn]] void Invalid(const TPropInfo& p, const AnsiString& shown) {
  throw EPropertyError("Invalid property value " + shown + " for " + p.name + " (" + p.typeName + ")");
}

bool HasScalarSetter(const TPropInfo& p) {
  switch (p.kind) {
    case TTypeKind::tkFloat: return bool(p.setFloat);
    case TTypeKind::tkString:
    case TTypeKind::tkWString: return bool(p.setStr);
    case TTypeKind::tkVariant: return bool(p.setVariant);
    default: return p.IsOrdinal() && bool(p.setOrd);
  }
}

void CheckWritable(const TPropInfo& p) {
  if (!HasScalarSetter(p)) {
    // A scalar kind gets here only for want of a setter, so it is reported as read-only. Objects,
    // string lists and events get the other message even when they have setters of their own.
    if (p.IsOrdinal() || p.IsText() || p.kind == TTypeKind::tkFloat || p.kind == TTypeKind::tkVariant)
      throw EPropertyError("Property " + p.name + " is read-only");
    throw EPropertyError("Property " + p.name + " cannot take a plain value");
  }
}

void SetOrdinal(TObject* obj, const TPropInfo& p, int64_t v, const AnsiString& shown) {
  bool ok = true;
  // The range joins signed and unsigned 32-bit values: -1 and 4294967295 both pass, 4294967296
  // does not. tkInt64 matches no branch and keeps its full range.
  if (p.kind == TTypeKind::tkInteger) ok = v >= INT32_MIN && v <= UINT32_MAX;
  else if (p.kind == TTypeKind::tkChar) ok = v >= 0 && v <= 255;
  else if (p.kind == TTypeKind::tkEnumeration) ok = p.enumInfo && v >= 0 && v < int64_t(p.enumInfo->names.size());
  if (!ok) Invalid(p, shown);
  p.setOrd(obj, v);
}

int64_t SetMask(const TPropInfo& p, const std::vector<AnsiString>& names) {
  int64_t mask = 0;
  for (const auto& n : names) {
    int e = p.enumInfo ? p.enumInfo->Find(n) : -1;
    // Stopping at bit 62 keeps the mask non-negative and within the bits SetToString scans.
    // Ordinals 0 and 2 give 1 | 4 = 5; a repeated name changes nothing, and an empty list gives 0.
    if (e < 0 || e > 62) throw EPropertyError("Unknown element " + n + " of set " + p.name + " (" + p.typeName + ")");
    mask |= int64_t(1) << e;
  }
  return mask;
}

}  // namespace

AnsiString DescribeValue(const TFormValue& v) {
  using K = TFormValue::Kind;
  switch (v.kind) {
    case K::Integer: return rtl::IntToStr(v.integer);
    case K::Float: return rtl::FloatToStr(v.real);
    case K::String: return FormTextString(v.text.size() > 40 ? v.text.substr(0, 40) : v.text);
    case K::Ident: return v.text;
    default: return v.KindName();
  }
}

void SetPropFromValue(TObject* obj, const TPropInfo& p, const TFormValue& v) {
  using K = TFormValue::Kind;
  // Must come first: the setters are called below without a test, and calling an empty
  // std::function throws std::bad_function_call.
  CheckWritable(p);
  AnsiString shown = DescribeValue(v);
  switch (p.kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar: {
      int64_t n;
      if (v.kind == K::Integer) return SetOrdinal(obj, p, v.integer, shown);
      if (v.kind == K::Ident && IdentToInt(p.typeName, v.text, n)) return SetOrdinal(obj, p, n, shown);
      if (v.kind == K::String && p.kind == TTypeKind::tkChar && v.text.size() == 1)
        return SetOrdinal(obj, p, static_cast<unsigned char>(v.text[0]), shown);
      break;
    }
    case TTypeKind::tkEnumeration:
      if (v.kind == K::Ident && p.enumInfo) {
        // Find returns only ordinals inside the table, so the range check of SetOrdinal is not
        // needed here.
        int e = p.enumInfo->Find(v.text);
        if (e >= 0) return p.setOrd(obj, e);
      }
      break;
    case TTypeKind::tkSet:
      if (v.kind == K::Set) return p.setOrd(obj, SetMask(p, v.names));
      break;
    case TTypeKind::tkFloat:
      // Whole numbers widen to floating point, but a Float value for an integer property is
      // refused, not rounded.
      if (v.kind == K::Integer) return p.setFloat(obj, static_cast<double>(v.integer));
      if (v.kind == K::Float) return p.setFloat(obj, v.real);
      break;
    case TTypeKind::tkString:
    case TTypeKind::tkWString:
      if (v.kind == K::String) return p.setStr(obj, v.text);
      break;
    case TTypeKind::tkVariant:
      if (v.kind == K::Integer) return p.setVariant(obj, Variant(static_cast<long long>(v.integer)));
      if (v.kind == K::Float) return p.setVariant(obj, Variant(v.real));
      if (v.kind == K::String) return p.setVariant(obj, Variant(v.text));
      if (v.IsIdent("True") || v.IsIdent("False")) return p.setVariant(obj, Variant(v.IsIdent("True")));
      break;
    default: break;
  }
  Invalid(p, shown);
}

void SetPropFromText(TObject* obj, const TPropInfo& p, std::string_view text) {
  CheckWritable(p);
  AnsiString t = rtl::Trim(text);
  if (p.kind == TTypeKind::tkSet) {
    int64_t mask;
    if (!StringToSet(p, t, mask)) Invalid(p, "'" + t + "'");
    return p.setOrd(obj, mask);
  }
  if (p.IsOrdinal()) {
    int64_t v;
    // Tests the untrimmed text, so a single blank is kept as character 32. It also precedes number
    // parsing: "7" stores the character code 55, while "65" is read as the number 65.
    if (p.kind == TTypeKind::tkChar && text.size() == 1) return p.setOrd(obj, static_cast<unsigned char>(text[0]));
    if (!IdentToOrd(p, t, v)) Invalid(p, "'" + t + "'");
    // IdentToOrd accepts numbers without checking them against the kind, so an enumeration of
    // three names refuses "3" only here.
    return SetOrdinal(obj, p, v, "'" + t + "'");
  }
  if (p.kind == TTypeKind::tkFloat) {
    double d;
    if (!rtl::TryStrToFloat(t, d)) Invalid(p, "'" + t + "'");
    return p.setFloat(obj, d);
  }
  if (p.IsText()) return p.setStr(obj, AnsiString(text));
  p.setVariant(obj, Variant(AnsiString(text)));
}

}  // namespace rtti
