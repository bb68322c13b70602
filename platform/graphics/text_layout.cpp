/*
 * Turns a text into display lines in two stages: a split at line breaks, then, with word breaking
 * on, a greedy fill of the paragraph token by token. Paragraphs and tokens are views into the
 * caller's text, which must outlive the call. Widths are measured on the joined line, not summed
 * per word.
 */
#include "platform/graphics/text_layout.h"

#include "platform/graphics/text_metrics.h"
#include "platform/rtl/codepage.h"

namespace {

// Empty pieces are kept: "a", CR LF, LF, "b" gives "a", "" and "b". A trailing break, or an empty
// text, still yields an empty last line.
std::vector<std::string_view> SplitParagraphs(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    out.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

// Words, blank runs and double-byte characters, in order.
std::vector<std::string_view> Tokens(std::string_view s, int cp) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i;
    // A lead byte at the very end has no trail byte, so it counts as an ordinary character.
    if (i + 1 < s.size() && rtl::IsLeadByte(static_cast<unsigned char>(s[i]), cp)) {
      j = i + 2;
    } else if (s[i] == ' ') {
      while (j < s.size() && s[j] == ' ') ++j;
    } else {
      while (j < s.size() && s[j] != ' ' &&
             !(j + 1 < s.size() && rtl::IsLeadByte(static_cast<unsigned char>(s[j]), cp)))
        ++j;
    }
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string TrimBlanksRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void BreakParagraph(const TFontData& font, std::string_view para, int width,
                    std::vector<AnsiString>& lines) {
  std::string line;
  for (std::string_view token : Tokens(para, CharsetCodePage(font.Charset))) {
    bool blank = token.front() == ' ';
    std::string candidate = line + std::string(token);
    // Blanks never cause a break, and a line that is still blank accepts a word of any width. At
    // 10 pixels per character and width 50, "ab cde f" breaks before "cde" (60 pixels), then keeps
    // "cde f" (50) together.
    if (!blank && !rtl::Trim(line).empty() &&
        TextWidth(font, TrimBlanksRight(candidate)) > width) {
      lines.push_back(TrimBlanksRight(line));
      line = std::string(token);
    } else {
      line = std::move(candidate);
    }
  }
  lines.push_back(line);
}

}  // namespace

std::vector<AnsiString> BreakTextLines(const TFontData& font, std::string_view text, int width,
                                       TTextFormat format) {
  std::vector<std::string_view> paragraphs;
  if (format & tfSingleLine)
    paragraphs.push_back(text);
  else
    paragraphs = SplitParagraphs(text);
  std::vector<AnsiString> lines;
  for (std::string_view para : paragraphs) {
    if (format & tfWordBreak && !(format & tfSingleLine)) {
      std::vector<AnsiString> broken;
      BreakParagraph(font, para, width, broken);
      lines.insert(lines.end(), broken.begin(), broken.end());
    } else {
      lines.emplace_back(para);
    }
  }
  return lines;
}
