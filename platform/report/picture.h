// TQRPicture: the picture of an image control or the page picture printed
// behind every voucher page: a bitmap or a page picture (either may be set).
// Layouts store it as the binary property Data: a Windows bitmap file, or a
// page picture as metafile_stream.h encodes it.
#pragma once

#include <memory>

#include "platform/classes/persistent.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"

class TQRPicture : public TPersistent {
  KV_CLASS(TQRPicture, TPersistent)
 public:
  bool Empty() const { return !bitmap_ && !metafile_; }
  // Size in page pixels (a page picture's own size).
  int Width() const;
  int Height() const;

  const TBitmap* Bitmap() const { return bitmap_.get(); }
  const TMetafile* Metafile() const { return metafile_.get(); }
  void SetBitmap(const TBitmap& bitmap);
  void SetMetafile(const TMetafile& picture);
  // A Windows bitmap file; raises EInvalidGraphic or EInOutError.
  void LoadFromFile(const std::string& path);
  void Clear();
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  // The picture as Data holds it (empty for no picture); LoadData raises
  // EInvalidGraphic for bytes that are neither kind.
  std::string SaveData() const;
  void LoadData(const std::string& bytes);

  // Draws the picture into r, stretched, or at its own size at r's top-left
  // corner (centred in r with `center`), clipped to r.
  void Draw(TCanvas& canvas, const TRect& r, bool stretch, bool center) const;

 private:
  std::shared_ptr<const TBitmap> bitmap_;
  std::shared_ptr<const TMetafile> metafile_;
};
