/*
 * Decodes texts held in variants from a given code page. VarToWideCP is the entry that catches
 * failures; it sends arrays to VarArrayToWideCP and single texts to AnsiToWideCP, which falls back
 * step by step until it has characters. PackVarArrayText stands apart and joins a counted array
 * into one #3-separated text.
 */
#include "lib/variant_helpers.h"

#include "lib/alert_log.h"
#include "platform/rtl/codepage.h"

Variant VarIIf(bool Flag, const Variant& A, const Variant& B) { return Flag ? A : B; }

bool VarIsBlank(const Variant& V) { return V.Deref().IsEmptyOrNull(); }

WideString AnsiToWideCP(const AnsiString& S, int CodePage) {
  if (S.empty()) return {};
  // An empty result counts as a failure just like an exception, so both lead on to the system code
  // page.
  for (int cp : {CodePage, rtl::SystemCodePage()}) {
    try {
      WideString w = rtl::AnsiToWide(S, cp);
      if (!w.empty()) return w;
    } catch (const EConvertError&) {
      // No converter for this code page: try the next.
    }
  }
  // Not even the system code page converts: every byte is its own character.
  return WideString(S.begin(), S.end());
}

namespace {

// An array of wide texts is not itself a wide text, so arrays are ruled out before the type is
// compared.
bool IsWideText(const Variant& v) { return !v.IsArray() && v.BaseType() == varOleStr; }

Variant Redecoded(const Variant& wide, int cp) {
  return Variant(AnsiToWideCP(rtl::WideToAnsi(wide.AsWideString()), cp));
}

}  // namespace

Variant VarArrayToWideCP(const Variant& V, int CodePage) {
  Variant r = V.Deref();
  if (!r.IsArray()) return IsWideText(r) ? Redecoded(r, CodePage) : r;
  if (r.DimCount() == 1) {
    // The bounds come from the array itself, so one that does not start at 0 is still covered
    // completely.
    for (int i = r.LowBound(1); i <= r.HighBound(1); ++i) {
      const Variant& e = r[i].Deref();
      if (e.IsArray()) r[i] = VarArrayToWideCP(e, CodePage);
      else if (IsWideText(e)) r[i] = Redecoded(e, CodePage);
    }
  } else if (r.DimCount() == 2) {
    for (int i = r.LowBound(1); i <= r.HighBound(1); ++i)
      for (int j = r.LowBound(2); j <= r.HighBound(2); ++j) {
        const Variant& e = r.At(i, j).Deref();
        if (IsWideText(e)) r.At(i, j) = Redecoded(e, CodePage);
      }
  }
  return r;
}

Variant VarToWideCP(const Variant& V, int CodePage) {
  try {
    const Variant& v = V.Deref();
    if (v.IsEmptyOrNull()) return v;
    if (v.IsArray()) return VarArrayToWideCP(v, CodePage);
    if (v.IsString()) return Variant(AnsiToWideCP(v.AsString(), CodePage));
    return v;
  } catch (const std::exception& e) {
    WriteAlertLog("libstrs", "LINE[115] " + AnsiString(e.what()), "D");
    return V;
  }
}

WideString PackVarArrayText(const AnsiString& Name, const Variant& V) {
  const char16_t sep = u'\x03';
  WideString out = rtl::AnsiToWide(Name);
  out += sep;
  out += VarToWideStr(V[0]);
  out += sep;
  // V[0] serves twice, as the first value written and as the loop limit. Name "X" with V = [2,
  // "a", "b"] gives X, 2, a, b, each followed by #3; a count of 0 ends after the "0" and its #3.
  int count = V[0].AsInteger();
  for (int i = 1; i <= count; ++i) {
    out += VarToWideStr(V[i]);
    out += sep;
  }
  return out;
}
