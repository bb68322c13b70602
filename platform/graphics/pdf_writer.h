// TPrintPDF: a one-page PDF 1.4 document holding bitmaps. The page is
// PageWidth x PageHeight points; a bitmap drawn at (x, y) covers its pixel
// size in points from that top-left corner (one pixel, one point). With
// Compress the page content and the images are deflated; without, they are
// stored as they are. Images are lossless RGB.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

class TPrintPDF {
 public:
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& title) { title_ = title; }  // system code page
  bool Compress() const { return compress_; }
  void SetCompress(bool compress) { compress_ = compress; }
  int PageWidth() const { return pageWidth_; }
  void SetPageWidth(int width) { pageWidth_ = width; }
  int PageHeight() const { return pageHeight_; }
  void SetPageHeight(int height) { pageHeight_ = height; }
  const std::string& FileName() const { return fileName_; }  // file-system name
  void SetFileName(const std::string& name) { fileName_ = name; }
  bool Printing() const { return printing_; }

  // Starts the document (forgets what an unfinished one held).
  void BeginDoc();
  // Places a copy of the bitmap; raises EInvalidOperation outside BeginDoc/EndDoc.
  void Draw(int x, int y, const TBitmap& bitmap);
  // Writes the file and ends the document. A page size below one point or an
  // empty bitmap raises EInvalidGraphic, a file that cannot be written
  // EInOutError; the document ends either way.
  void EndDoc();

 private:
  struct Placed {
    int x, y;
    TBitmap bitmap;
  };
  std::string Build(const std::vector<Placed>& placed) const;

  AnsiString title_;
  bool compress_ = false;
  int pageWidth_ = 612;
  int pageHeight_ = 792;
  std::string fileName_;
  bool printing_ = false;
  std::vector<Placed> placed_;
};
