// TBitmap: an image of Width x Height pixels with a canvas. Pixels are kept
// at 8 bits per channel; the pixel format (16, 24 or 32 bits) decides what
// they read back as (a 16-bit bitmap answers every pixel in 5-6-5 precision)
// and how the bitmap is saved. The transparent colour is the one set for the
// bitmap, by default that of its bottom-left pixel.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/graphics_errors.h"

class TCanvas;
typedef struct _cairo_surface cairo_surface_t;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap {
 public:
  // The largest width or height a bitmap can have.
  static constexpr int kMaxSide = 32767;

  TBitmap();
  TBitmap(int width, int height, TPixelFormat format = pf24bit);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap();
  void Assign(const TBitmap& source) { *this = source; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Resizing keeps the pixels at the top left; new pixels take the canvas
  // brush colour (white unless changed). Negative sizes count as 0; a side
  // above kMaxSide raises EOutOfResources.
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);

  // pfDevice is 24-bit; pf15bit, pf16bit, pf24bit and pf32bit are kept;
  // others raise EInvalidGraphic. Leaving a 15/16-bit format keeps the
  // reduced colours.
  TPixelFormat PixelFormat() const { return format_; }
  void SetPixelFormat(TPixelFormat format);

  TCanvas& Canvas();

  // clNone outside the bitmap; setting outside does nothing.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  // Row y as Width values 0x00RRGGBB at 8 bits per channel (not reduced to
  // the pixel format; Pixel and the writers reduce). Writing through it is
  // allowed until the next drawing call.
  uint32_t* ScanLine(int y);
  const uint32_t* ScanLine(int y) const;
  // Row y as red, green, blue bytes (3 x Width), as the pixel format holds them.
  void ReadRowRGB(int y, uint8_t* rgb) const;
  void Fill(TColor color);

  TColor TransparentColor() const;
  // Setting a colour fixes it; clDefault goes back to the bottom-left pixel.
  void SetTransparentColor(TColor color);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode mode) { transparentMode_ = mode; }

  // Windows bitmap files: written with a BITMAPINFOHEADER, bottom-up, in the
  // pixel format (16-bit as 5-6-5 bit fields); read from 1, 4, 8, 16, 24 and
  // 32-bit uncompressed files. Errors raise EInvalidGraphic or EInOutError.
  void SaveToStream(std::ostream& out) const;
  void SaveToFile(const std::string& path) const;
  void LoadFromStream(std::istream& in);
  void LoadFromFile(const std::string& path);

  // Inside the drawing layer: the pixels as the pixel format holds them, as a
  // new reference to a cairo image surface (24-bit xRGB).
  cairo_surface_t* NewObservedSurface() const;

 private:
  class BitmapCanvas;
  void Reallocate(int width, int height);
  void BakeReducedColors();

  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = pf24bit;
  TTransparentMode transparentMode_ = tmAuto;
  TColor transparentColor_ = clDefault;
  cairo_surface_t* surface_ = nullptr;
  std::unique_ptr<BitmapCanvas> canvas_;
};
