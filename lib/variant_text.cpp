/*
 * Reads variants without raising: VarElementText finds the element through VarElement, which
 * checks shape and bounds, then lets VarTextOrEmpty turn it into text.
 */
#include "lib/variant_text.h"

AnsiString VarTextOrEmpty(const Variant& V) {
  const Variant& d = V.Deref();
  if (d.IsEmptyOrNull() || d.IsArray() || d.IsDispatch()) return {};
  try {
    return d.AsString();
  } catch (const EVariantError&) {
    return {};
  }
}

const Variant* VarElement(const Variant& A, int I) {
  const Variant& a = A.Deref();
  if (!a.IsArray() || a.DimCount() != 1 || I < a.LowBound() || I > a.HighBound()) return nullptr;
  // Refers to the element in place, so the pointer must not outlive the array.
  return &a[I];
}

AnsiString VarElementText(const Variant& A, int I) {
  const Variant* e = VarElement(A, I);
  return e ? VarTextOrEmpty(*e) : AnsiString();
}
