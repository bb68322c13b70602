/*
 * Hands out the glyph library in use: the installed one, or else a wrapper over two imported
 * functions. Installing is a pointer swap undone by the destructor, so nested scopes must end in
 * reverse order.
 */
#include "ui/controls/glyph_library.h"

#include <utility>

#include "platform/vendor/libraries/ZrResD5/zr_res_d5.h"

namespace {

class TImportedGlyphLibrary final : public TGlyphLibrary {
 public:
  // Without the :: the member would call itself.
  int GetMaxBmpID() const override { return ::GetMaxBmpID(); }
  bool LoadBmp(TBitmap& bitmap, int index) const override { return ::LoadBmp(&bitmap, index); }
};

std::shared_ptr<const TGlyphLibrary>& Installed() {
  static std::shared_ptr<const TGlyphLibrary> library;
  return library;
}

}  // namespace

const TGlyphLibrary& GlyphLibrary() {
  static const TImportedGlyphLibrary imported;
  return Installed() ? *Installed() : imported;
}

TScopedGlyphLibrary::TScopedGlyphLibrary(std::shared_ptr<const TGlyphLibrary> library)
    : previous_(std::exchange(Installed(), std::move(library))) {}

TScopedGlyphLibrary::~TScopedGlyphLibrary() { Installed() = std::move(previous_); }
