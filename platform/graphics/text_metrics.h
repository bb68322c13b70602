// Text metrics: how wide and high one line of text is in a font. Canvases,
// controls and the report library measure through the current metrics, which
// by default come from the real fonts (pango). Tests of layout arithmetic
// install fixed metrics so that their widths are exact.
#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"

class TTextMetrics {
 public:
  virtual ~TTextMetrics() = default;
  // The extent of one line: `text` is bytes in the font's code page
  // (CharsetCodePage); line breaks are not interpreted. The height is the
  // font's line height, the same for every text, empty text included.
  virtual TSize TextExtent(const TFontData& font, std::string_view text) const = 0;
};

// Every single-byte character is `charWidth` pixels wide, every double-byte
// character (lead byte of the font's code page and its trail byte) twice
// that; every line is `height` pixels high, whatever the font.
class TFixedTextMetrics final : public TTextMetrics {
 public:
  TFixedTextMetrics(int charWidth, int height) : charWidth_(charWidth), height_(height) {}
  TSize TextExtent(const TFontData& font, std::string_view text) const override;

 private:
  int charWidth_;
  int height_;
};

// The metrics of the real fonts.
const TTextMetrics& FontTextMetrics();
// The metrics in use.
const TTextMetrics& CurrentTextMetrics();
// Installs metrics for the whole process (nullptr: back to the real fonts);
// returns the previous ones (nullptr when they were the real fonts).
std::shared_ptr<const TTextMetrics> InstallTextMetrics(std::shared_ptr<const TTextMetrics> metrics);

// Installs metrics for the lifetime of the object, then restores the previous.
class TScopedTextMetrics {
 public:
  explicit TScopedTextMetrics(std::shared_ptr<const TTextMetrics> metrics)
      : previous_(InstallTextMetrics(std::move(metrics))) {}
  TScopedTextMetrics(int charWidth, int height)
      : TScopedTextMetrics(std::make_shared<TFixedTextMetrics>(charWidth, height)) {}
  ~TScopedTextMetrics() { InstallTextMetrics(std::move(previous_)); }
  TScopedTextMetrics(const TScopedTextMetrics&) = delete;
  TScopedTextMetrics& operator=(const TScopedTextMetrics&) = delete;

 private:
  std::shared_ptr<const TTextMetrics> previous_;
};

// Through the current metrics.
inline TSize TextExtent(const TFontData& font, std::string_view text) {
  return CurrentTextMetrics().TextExtent(font, text);
}
inline int TextWidth(const TFontData& font, std::string_view text) {
  return TextExtent(font, text).cx;
}
inline int TextHeight(const TFontData& font, std::string_view text) {
  return TextExtent(font, text).cy;
}
