/*
 * Keeps a report picture as either a bitmap or a metafile, stores and reads it as the binary
 * property Data, and draws it into a rectangle. Each setter and loader drops the other kind, and
 * size, saving and drawing rely on at most one being set.
 */
#include "platform/report/picture.h"

#include <sstream>

#include "platform/classes/filer.h"
#include "platform/graphics/graphics_errors.h"
#include "platform/graphics/metafile_stream.h"
#include "platform/report/report_panel.h"

KV_REGISTER_CLASS(TQRPicture) {}

int TQRPicture::Width() const { return bitmap_ ? bitmap_->Width() : metafile_ ? metafile_->Width() : 0; }
int TQRPicture::Height() const { return bitmap_ ? bitmap_->Height() : metafile_ ? metafile_->Height() : 0; }

void TQRPicture::SetBitmap(const TBitmap& bitmap) {
  metafile_.reset();
  bitmap_ = std::make_shared<const TBitmap>(bitmap);
}

void TQRPicture::SetMetafile(const TMetafile& picture) {
  bitmap_.reset();
  metafile_ = std::make_shared<const TMetafile>(picture);
}

void TQRPicture::LoadFromFile(const std::string& path) {
  // Loaded into a new bitmap first, so a load that throws leaves the old picture in place.
  auto b = std::make_shared<TBitmap>();
  b->LoadFromFile(path);
  metafile_.reset();
  bitmap_ = std::move(b);
}

void TQRPicture::Clear() {
  bitmap_.reset();
  metafile_.reset();
}

void TQRPicture::Assign(const TPersistent* source) {
  auto* p = dynamic_cast<const TQRPicture*>(source);
  if (!p) return TPersistent::Assign(source);
  // The two pictures share one image. That works because images are held as const and a change
  // puts in a new one.
  bitmap_ = p->bitmap_;
  metafile_ = p->metafile_;
}

void TQRPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](const std::string& bytes) { LoadData(bytes); }, [this] { return SaveData(); }, !Empty());
}

std::string TQRPicture::SaveData() const {
  if (metafile_) return EncodeMetafile(*metafile_);
  if (!bitmap_) return {};
  std::ostringstream bmp;
  bitmap_->SaveToStream(bmp);
  return bmp.str();
}

void TQRPicture::LoadData(const std::string& bytes) {
  if (bytes.empty()) return Clear();
  // Saved data has no tag of its own: the "BM" that opens a bitmap file tells the kinds apart, and
  // anything else is decoded as a metafile.
  if (bytes.compare(0, 2, "BM") == 0) {
    std::istringstream in(bytes);
    auto b = std::make_shared<TBitmap>();
    b->LoadFromStream(in);
    metafile_.reset();
    bitmap_ = std::move(b);
    return;
  }
  SetMetafile(DecodeMetafile(bytes));
}

void TQRPicture::Draw(TCanvas& canvas, const TRect& r, bool stretch, bool center) const {
  if (Empty() || r.IsEmpty()) return;
  TRect dest = r;
  if (!stretch) {
    int x = r.Left, y = r.Top;
    if (center) {
      // A picture larger than the rectangle gets a negative offset: 140 wide in 100 starts 20 to
      // the left, so both sides are cut equally.
      x += (r.Width() - Width()) / 2;
      y += (r.Height() - Height()) / 2;
    }
    dest = Bounds(x, y, Width(), Height());
  }
  TQRClip clip(canvas, r);
  if (bitmap_) canvas.StretchDraw(dest, *bitmap_);
  else canvas.StretchDraw(dest, *metafile_);
}
