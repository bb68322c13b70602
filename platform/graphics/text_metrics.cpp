/*
 * Decides which object answers measurements: the installed metrics if there are some, else one
 * shared pango-based object. The installed pointer is process-wide state, replaced by
 * InstallTextMetrics and looked up again on each CurrentTextMetrics call.
 */
#include "platform/graphics/text_metrics.h"

#include "platform/graphics/pango_text.h"
#include "platform/rtl/codepage.h"

namespace {

class PangoTextMetrics final : public TTextMetrics {
 public:
  TSize TextExtent(const TFontData& font, std::string_view text) const override {
    return gfx::MeasureLine(font, text);
  }
};

std::shared_ptr<const TTextMetrics>& Installed() {
  static std::shared_ptr<const TTextMetrics> installed;
  return installed;
}

}  // namespace

TSize TFixedTextMetrics::TextExtent(const TFontData& font, std::string_view text) const {
  int cp = CharsetCodePage(font.Charset);
  int units = 0;
  // With a charWidth of 8, two single-byte characters and one double-byte character make 4 units,
  // so 32 pixels.
  for (size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && rtl::IsLeadByte(static_cast<unsigned char>(text[i]), cp)) {
      units += 2;
      ++i;
    } else {
      units += 1;
    }
  }
  return {units * charWidth_, height_};
}

const TTextMetrics& FontTextMetrics() {
  static const PangoTextMetrics metrics;
  return metrics;
}

// The reference is borrowed: it holds only while something still owns the installed metrics.
const TTextMetrics& CurrentTextMetrics() {
  const auto& installed = Installed();
  return installed ? *installed : FontTextMetrics();
}

std::shared_ptr<const TTextMetrics> InstallTextMetrics(std::shared_ptr<const TTextMetrics> metrics) {
  std::shared_ptr<const TTextMetrics> previous = std::move(Installed());
  Installed() = std::move(metrics);
  return previous;
}
