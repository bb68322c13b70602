// The glyph library as the plug-in's buttons reach it: the imported library by
// default; a test may put another in front to see how the buttons take a
// missing, refused or failing glyph.
#pragma once

#include <memory>

class TBitmap;

class TGlyphLibrary {
 public:
  virtual ~TGlyphLibrary() = default;
  // The highest glyph number the library holds.
  virtual int GetMaxBmpID() const = 0;
  // Fills bitmap with glyph index; false when it did not.
  virtual bool LoadBmp(TBitmap& bitmap, int index) const = 0;
};

// The library in use.
const TGlyphLibrary& GlyphLibrary();
// Puts a library in front for the lifetime of the object, then restores the previous one.
class TScopedGlyphLibrary {
 public:
  explicit TScopedGlyphLibrary(std::shared_ptr<const TGlyphLibrary> library);
  ~TScopedGlyphLibrary();
  TScopedGlyphLibrary(const TScopedGlyphLibrary&) = delete;
  TScopedGlyphLibrary& operator=(const TScopedGlyphLibrary&) = delete;

 private:
  std::shared_ptr<const TGlyphLibrary> previous_;
};
