/*
 * Converts text between byte code pages, UTF-8 and UTF-16 through iconv. The public conversions
 * return early on empty text, pick the iconv names and hand over to Convert, which puts a
 * replacement wherever iconv stops on a character. How far to skip there is decided by a span
 * function that matches the input encoding. UTF-16 travels as little-endian bytes, wrapped by
 * AsBytes and unwrapped by FromBytes. GB keeps converted literals in a cache behind a mutex.
 */
#include "platform/rtl/codepage.h"

#include <cerrno>
#include <cstdlib>
#include <iconv.h>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/rtl/exceptions.h"

namespace rtl {
namespace {

// Set during static initialisation, so a later change of the environment variable has no effect.
// The number is not checked here: an unsupported one shows up as EConvertError from RequireName at
// the first conversion of non-empty text that uses it.
int g_systemCodePage = [] {
  const char* env = std::getenv("KV_SYSTEM_CODEPAGE");
  return env ? StrToIntDef(env, CP_GB2312) : CP_GB2312;
}();

const char* IconvName(int cp) {
  switch (cp) {
    case CP_GB2312: return "CP936";
    case CP_BIG5: return "CP950";
    case CP_ENGLISH: return "CP437";
    case CP_UTF8: return "UTF-8";
    case 1252: return "CP1252";
    default: return nullptr;
  }
}

// One iconv conversion with a replacement for what cannot be converted.
// `span` tells how many input bytes one undecodable character spans; a
// single undecodable byte takes `byteReplacement` when one is given.
std::string Convert(std::string_view in, const char* from, const char* to,
                    std::string_view replacement, int (*span)(const char*, size_t, int), int cp,
                    std::optional<std::string_view> byteReplacement = std::nullopt) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw EConvertError(AnsiString("No conversion from ") + from + " to " + to);
  std::string out;
  out.resize(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      // resize may move the buffer, so the write position is saved as an offset and dst is rebuilt
      // from it; src and srcLeft already stand at the first unconverted byte, so the loop just
      // resumes.
      size_t used = dst - out.data();
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: skip one character of input, emit the replacement.
    int n = span(src, srcLeft, cp);
    src += n;
    srcLeft -= n;
    // n is also 1 for a lead byte without a possible second byte, so 0x81 before the digit '1'
    // takes byteReplacement and the digit is kept.
    std::string_view emit = n == 1 && byteReplacement ? *byteReplacement : replacement;
    size_t used = dst - out.data();
    if (dstLeft < emit.size() + 8) {
      out.resize(out.size() * 2 + emit.size());
      dst = out.data() + used;
      dstLeft = out.size() - used;
    }
    for (char c : emit) {
      *dst++ = c;
      --dstLeft;
    }
    // Puts the converter back in its initial state before it goes on after the skipped bytes.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(dst - out.data());
  iconv_close(cd);
  return out;
}

// A lead byte spans two bytes when a possible second byte follows (never an
// ASCII control, digit or punctuation below 0x40, nor DEL).
int SpanMultiByte(const char* s, size_t left, int cp) {
  if (left >= 2 && IsLeadByte(static_cast<unsigned char>(s[0]), cp)) {
    unsigned char trail = static_cast<unsigned char>(s[1]);
    if (trail >= 0x40 && trail != 0x7F) return 2;
  }
  return 1;
}

int SpanUtf16(const char*, size_t left, int) { return left >= 2 ? 2 : static_cast<int>(left); }

// Takes the length from the first byte, cut to what is left: 0xE4 as the last but one byte gives
// 2, not 3, so srcLeft cannot run below zero.
int SpanUtf8(const char* s, size_t left, int) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return n > static_cast<int>(left) ? static_cast<int>(left) : n;
}

const char* RequireName(int cp) {
  const char* n = IconvName(cp);
  if (!n) throw EConvertError("Unsupported code page " + IntToStr(cp));
  return n;
}

// A view of the caller's memory, not a copy; it counts bytes, so two UTF-16 units give size 4.
std::string_view AsBytes(std::u16string_view s) {
  return {reinterpret_cast<const char*>(s.data()), s.size() * 2};
}

// Low byte first: 0x2D 0x4E becomes 0x4E2D.
WideString FromBytes(const std::string& b) {
  WideString w(b.size() / 2, u'\0');
  for (size_t i = 0; i < w.size(); ++i)
    w[i] = static_cast<char16_t>(static_cast<unsigned char>(b[2 * i]) |
                                 (static_cast<unsigned char>(b[2 * i + 1]) << 8));
  return w;
}

const std::string kReplacementUtf16le("\xFD\xFF", 2);
const std::string kReplacementUtf8("\xEF\xBF\xBD");

}  // namespace

int SystemCodePage() { return g_systemCodePage; }
void SetSystemCodePage(int cp) { g_systemCodePage = cp; }

bool IsLeadByte(unsigned char c, int cp) {
  switch (cp) {
    case CP_GB2312:
    case CP_BIG5: return c >= 0x81 && c <= 0xFE;
    default: return false;
  }
}

WideString AnsiToWide(std::string_view s, int cp) {
  if (s.empty()) return {};
  return FromBytes(Convert(s, RequireName(cp), "UTF-16LE", kReplacementUtf16le, SpanMultiByte, cp));
}

AnsiString WideToAnsi(std::u16string_view s, int cp) {
  if (s.empty()) return {};
  return Convert(AsBytes(s), "UTF-16LE", RequireName(cp), "?", SpanUtf16, cp);
}

std::string ToUtf8(std::string_view s, int cp) {
  if (s.empty() || cp == CP_UTF8) return std::string(s);
  return Convert(s, RequireName(cp), "UTF-8", kReplacementUtf8, SpanMultiByte, cp);
}

AnsiString FromUtf8(std::string_view utf8, int cp) {
  if (utf8.empty() || cp == CP_UTF8) return AnsiString(utf8);
  return Convert(utf8, "UTF-8", RequireName(cp), "?", SpanUtf8, cp);
}

std::string WideToUtf8(std::u16string_view s) {
  if (s.empty()) return {};
  return Convert(AsBytes(s), "UTF-16LE", "UTF-8", kReplacementUtf8, SpanUtf16, 0);
}

WideString Utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  return FromBytes(Convert(utf8, "UTF-8", "UTF-16LE", kReplacementUtf16le, SpanUtf8, 0));
}

// Uses iconv's GB2312 rather than the CP936 that IconvName gives, so a character found only in
// CP936 takes the replacement.
AnsiString ConvertGB2312ToBig5(std::string_view s, std::string_view replacement) {
  if (s.empty()) return {};
  return Convert(s, "GB2312", "BIG5", replacement, SpanMultiByte, CP_GB2312);
}

AnsiString ConvertBig5ToGB2312(std::string_view s, std::string_view replacement) {
  if (s.empty()) return {};
  return Convert(s, "BIG5", "GB2312", replacement, SpanMultiByte, CP_BIG5);
}

AnsiString ConvertGB2312ToBig5(std::string_view s, std::string_view charReplacement,
                               std::string_view byteReplacement) {
  if (s.empty()) return {};
  return Convert(s, "GB2312", "BIG5", charReplacement, SpanMultiByte, CP_GB2312, byteReplacement);
}

AnsiString ConvertBig5ToGB2312(std::string_view s, std::string_view charReplacement,
                               std::string_view byteReplacement) {
  if (s.empty()) return {};
  return Convert(s, "BIG5", "GB2312", charReplacement, SpanMultiByte, CP_BIG5, byteReplacement);
}

}  // namespace rtl

// Entries are never erased and unordered_map keeps element addresses when it grows, so the
// reference stays valid after the lock is released. The key is the text, not the pointer, which
// must not be null.
const AnsiString& GB(const char* utf8) {
  static std::mutex mutex;
  static std::unordered_map<std::string, AnsiString> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, rtl::FromUtf8(utf8, rtl::CP_GB2312)).first;
  return it->second;
}
