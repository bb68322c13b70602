/*
 * Supports reading and handling stored layout texts: it sets the limits for the component reader,
 * takes component names out of layout lines, and shortens double-byte text to a byte limit. No
 * state is kept between calls.
 */
#include "voucher/layout_text.h"

#include "platform/report/printable.h"

namespace {
constexpr const char* kPrintHooks[] = {"ConvertPrintText",  "OnAsteriskPrint",     "BindOnPrint",
                                       "OnDatePrint",       "OnPercentPrint",      "OnChinesePrint",
                                       "OnDictionaryPrint", "OnBarCodeInvalidChar"};
}  // namespace

TReadOptions StoredLayoutReadOptions(int CodePage) {
  TReadOptions options;
  options.codePage = CodePage;
  options.allowClass = [](TClass cls) { return cls && cls->InheritsFrom(TQRPrintable::StaticClass()); };
  options.allowMethod = [](const TMethodInfo& m) {
    for (const char* hook : kPrintHooks)
      if (rtl::SameText(m.name, hook)) return true;
    return false;
  };
  return options;
}

AnsiString LayoutLineComponentName(const AnsiString& Line) {
  // A line without a colon is searched whole; "end" has no second word and gives an empty name.
  const AnsiString head = rtl::Trim(Line.substr(0, Line.find(':')));
  size_t first = head.find(' ');
  if (first == AnsiString::npos) return {};
  size_t start = head.find_first_not_of(' ', first);
  if (start == AnsiString::npos) return {};
  return rtl::Trim(head.substr(start, head.find(' ', start) - start));
}

AnsiString CutAtCharacter(const AnsiString& Text, size_t MaxBytes) {
  size_t end = 0;
  while (end < Text.size()) {
    // With MaxBytes 3 and two double-byte characters, end reaches 2, next becomes 4, and 2 bytes
    // are kept.
    size_t next = end + (static_cast<unsigned char>(Text[end]) >= 0x81 && end + 1 < Text.size() ? 2 : 1);
    if (next > MaxBytes) break;
    end = next;
  }
  return Text.substr(0, end);
}
