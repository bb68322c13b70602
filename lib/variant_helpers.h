// Variant helpers of the common library, and the decoding of texts and nested
// variant arrays under a given code page (layout texts stored in the database).
#pragma once

#include "platform/rtl/variant.h"

// A copy of A when Flag, else a copy of B.
Variant VarIIf(bool Flag, const Variant& A, const Variant& B);
// V is Empty or Null.
bool VarIsBlank(const Variant& V);

// S decoded from CodePage. When that gives no characters (an empty text, a
// code page without converter) S is decoded from the system code page instead.
WideString AnsiToWideCP(const AnsiString& S, int CodePage);

// A copy of V whose wide texts are narrowed to the system code page and decoded
// again from CodePage: in a one-dimensional array each wide-text element (and,
// recursively, each element that is an array); in a two-dimensional array each
// wide-text element (nested arrays stay); a wide-text V itself. ANSI texts and
// arrays of more dimensions stay as they are.
Variant VarArrayToWideCP(const Variant& V, int CodePage);

// V with its texts decoded from CodePage: Empty and Null stay; an array goes
// through VarArrayToWideCP; a wide or ANSI text becomes AnsiToWideCP of its
// ANSI text, as wide text; anything else stays. Never raises: a failure is
// written to the alert log "libstrs" and V comes back unchanged.
Variant VarToWideCP(const Variant& V, int CodePage);

// Name, #3, V[0] as text, #3, then V[1] to V[Count] each followed by #3, where
// Count is V[0] as an integer. V must be an array holding indexes 0 to Count
// (EVariantError otherwise).
WideString PackVarArrayText(const AnsiString& Name, const Variant& V);
