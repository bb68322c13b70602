/*
 * Builds a text by walking the format string once, copying plain characters and replacing each
 * directive with the text of one argument. A directive is parsed first, then its type letter picks
 * a conversion that yields a piece, and last the piece is padded and appended. The cursor into the
 * arguments lives across directives, so each one decides where the next starts. A malformed
 * directive or an unsuitable argument throws, and the partial result is lost.
 */
#include "platform/rtl/format.h"

#include <cmath>
#include <cstdio>

#include "platform/rtl/numbers.h"

namespace rtl {
namespace {

[[noreturn]] void Bad(std::string_view fmt) {
  throw EConvertError("Format '" + AnsiString(fmt) + "' invalid or incompatible with argument");
}

// Works on finished decimal text and touches only the digits between the sign and the point. A
// comma follows a digit when the count of digits still to come is a positive multiple of three:
// "-1234567.50" has commas after 1 and 4 and becomes "-1,234,567.50".
AnsiString Thousands(const AnsiString& fixed) {
  size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
  size_t dot = fixed.find('.');
  size_t end = dot == AnsiString::npos ? fixed.size() : dot;
  AnsiString intPart = fixed.substr(start, end - start);
  AnsiString grouped;
  int n = static_cast<int>(intPart.size());
  for (int i = 0; i < n; ++i) {
    grouped += intPart[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) grouped += ',';
  }
  return fixed.substr(0, start) + grouped + fixed.substr(end);
}

}  // namespace

AnsiString Format(std::string_view fmt, const std::vector<Variant>& args) {
  AnsiString out;
  size_t next = 0;
  size_t i = 0;
  while (i < fmt.size()) {
    char c = fmt[i++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i < fmt.size() && fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    auto readNum = [&](int& v) {
      bool any = false;
      v = 0;
      if (i < fmt.size() && fmt[i] == '*') {
        ++i;
        if (next >= args.size()) Bad(fmt);
        v = args[next++].AsInteger();
        return true;
      }
      while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
        v = v * 10 + (fmt[i++] - '0');
        // Testing after each digit stops a long run of digits before v can overflow.
        if (v > 10000) Bad(fmt);
        any = true;
      }
      return any;
    };
    int num = 0;
    bool left = false;
    int width = -1, prec = -1;
    size_t save = i;
    // Digits mean an argument index only when a colon follows; otherwise the position is reset and
    // they are read again as the width. The index also moves the cursor for later directives:
    // "%1:s %s" uses arguments 1 and 2, counted from 0.
    if (readNum(num) && i < fmt.size() && fmt[i] == ':') {
      next = static_cast<size_t>(num);
      ++i;
    } else {
      i = save;
    }
    if (i < fmt.size() && fmt[i] == '-') {
      left = true;
      ++i;
    }
    int w;
    if (readNum(w)) width = w;
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      int p;
      if (!readNum(p)) p = 0;
      prec = p;
    }
    if (i >= fmt.size()) Bad(fmt);
    char type = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[i++])));
    if (next >= args.size()) Bad(fmt);
    const Variant& a = args[next++].Deref();
    AnsiString piece;
    switch (type) {
      case 'd':
      case 'u': {
        if (!a.IsOrdinal() || a.BaseType() == varBoolean) Bad(fmt);
        int64_t v = a.AsInt64();
        piece = IntToStr(v < 0 ? -v : v);
        // Zeros are added to the bare digits before the sign, so -7 with "%.3d" gives "-007".
        if (prec > 0 && static_cast<int>(piece.size()) < prec) piece = AnsiString(prec - piece.size(), '0') + piece;
        if (v < 0) piece = "-" + piece;
        break;
      }
      case 'x': {
        if (!a.IsOrdinal() || a.BaseType() == varBoolean) Bad(fmt);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(a.AsInt64()));
        piece = buf;
        if (prec > 0 && static_cast<int>(piece.size()) < prec) piece = AnsiString(prec - piece.size(), '0') + piece;
        break;
      }
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm': {
        if (!a.IsNumeric()) Bad(fmt);
        double v = a.AsDouble();
        if (type == 'g') {
          piece = FloatToStr(v);
        } else if (type == 'e') {
          char buf[64];
          std::snprintf(buf, sizeof buf, "%.*E", prec < 0 ? 14 : (prec > 18 ? 18 : prec), v);
          piece = buf;
        } else {
          // Two decimals are the default here, and f differs from n and m only in having no
          // thousands separators.
          piece = FloatToStrFixed(v, prec < 0 ? 2 : prec);
          if (type != 'f') piece = Thousands(piece);
        }
        break;
      }
      case 's': {
        if (!a.IsString() && !a.IsEmpty()) Bad(fmt);
        piece = a.AsString();
        if (prec >= 0 && static_cast<int>(piece.size()) > prec) piece.resize(prec);
        break;
      }
      case 'p': {
        if (!a.IsOrdinal()) Bad(fmt);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%08llX", static_cast<unsigned long long>(a.AsInt64()));
        piece = buf;
        break;
      }
      default:
        Bad(fmt);
    }
    // Width is a minimum and never cuts a piece; only the precision of s shortens text.
    if (width > 0 && static_cast<int>(piece.size()) < width) {
      AnsiString pad(width - piece.size(), ' ');
      piece = left ? piece + pad : pad + piece;
    }
    out += piece;
  }
  return out;
}

}  // namespace rtl
