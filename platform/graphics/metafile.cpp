/*
 * Records canvas operations into a picture and lists the texts it holds. TMetafileCanvas passes
 * each operation to Append, which makes the picture own what it draws; Texts later walks the
 * operations and descends into nested pictures, composing one Mapping per level.
 */
#include "platform/graphics/metafile.h"

#include <cmath>

#include "platform/graphics/bitmap.h"

namespace {

// Page coordinates of a picture drawn into Dest, mapped into the outer page.
struct Mapping {
  double dx = 0, dy = 0, sx = 1, sy = 1;
  // Composes scale and offset per axis: with dx 10, sx 2, dest.Left 5, dest width 50 and picture
  // width 100, the result has dx 20 and sx 1.
  Mapping Then(const TRect& dest, const TMetafile& pic) const {
    double ix = dest.Width() / double(pic.Width()), iy = dest.Height() / double(pic.Height());
    return {dx + sx * dest.Left, dy + sy * dest.Top, sx * ix, sy * iy};
  }
  int X(int x) const { return static_cast<int>(std::lround(dx + sx * x)); }
  int Y(int y) const { return static_cast<int>(std::lround(dy + sy * y)); }
};

void CollectTexts(const TMetafile& pic, const Mapping& m, std::vector<TPictureText>& out) {
  for (const TCanvasOp& op : pic.Ops()) {
    if (const auto* t = std::get_if<TTextOp>(&op)) {
      TRect b = Bounds(t->Origin.X, t->Origin.Y, t->Extent.cx, t->Extent.cy);
      out.push_back({t->Text, t->Font, {m.X(b.Left), m.Y(b.Top), m.X(b.Right), m.Y(b.Bottom)}});
    } else if (const auto* p = std::get_if<TPictureOp>(&op)) {
      // The size test keeps Then from dividing by zero.
      if (p->Picture && p->Picture->Width() > 0 && p->Picture->Height() > 0)
        CollectTexts(*p->Picture, m.Then(p->Dest, *p->Picture), out);
    }
  }
}

}  // namespace

void TMetafile::Append(TCanvasOp op) {
  // An operation whose Keep is set already owns its bitmap or picture, so only borrowed ones are
  // copied.
  if (auto* b = std::get_if<TBitmapOp>(&op); b && b->Bitmap && !b->Keep) {
    b->Keep = std::make_shared<const TBitmap>(*b->Bitmap);
    b->Bitmap = b->Keep.get();
  } else if (auto* p = std::get_if<TPictureOp>(&op); p && p->Picture && !p->Keep) {
    p->Keep = std::make_shared<const TMetafile>(*p->Picture);
    p->Picture = p->Keep.get();
  }
  ops_.push_back(std::move(op));
}

std::vector<TPictureText> TMetafile::Texts() const {
  std::vector<TPictureText> out;
  CollectTexts(*this, Mapping{}, out);
  return out;
}

TRect TMetafileCanvas::ClipRect() const {
  TRect page{0, 0, target_.Width(), target_.Height()};
  // A page without a size sets no limit, so the clip then applies alone.
  return clip_ ? (page.IsEmpty() ? *clip_ : clip_->Intersect(page)) : page;
}

void TMetafileCanvas::Execute(const TCanvasOp& op) {
  if (const auto* c = std::get_if<TClipOp>(&op)) clip_ = c->Rect;
  target_.Append(op);
}
