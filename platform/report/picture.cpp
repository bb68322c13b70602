#include "platform/report/picture.h"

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
  bitmap_ = p->bitmap_;
  metafile_ = p->metafile_;
}

void TQRPicture::Draw(TCanvas& canvas, const TRect& r, bool stretch, bool center) const {
  if (Empty() || r.IsEmpty()) return;
  TRect dest = r;
  if (!stretch) {
    int x = r.Left, y = r.Top;
    if (center) {
      x += (r.Width() - Width()) / 2;
      y += (r.Height() - Height()) / 2;
    }
    dest = Bounds(x, y, Width(), Height());
  }
  TQRClip clip(canvas, r);
  if (bitmap_) canvas.StretchDraw(dest, *bitmap_);
  else canvas.StretchDraw(dest, *metafile_);
}
