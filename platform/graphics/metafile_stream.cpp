/*
 * Turns a picture into a compact byte string and back. PictureWriter and PictureReader mirror each
 * other: each value helper of one has a counterpart in the other, and fields must be handled in
 * the same order on both sides, as the bytes carry no field names. Both recurse for nested
 * pictures. The reader moves a single position through the input and raises EInvalidGraphic as
 * soon as a value does not fit.
 */
#include "platform/graphics/metafile_stream.h"

#include <sstream>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphics_errors.h"

namespace {

// No terminating zero, so sizeof gives exactly the five bytes that are written and compared.
constexpr char kMagic[] = {'K', 'V', 'M', 'F', 1};
// The outer picture has depth 0, so sixteen further levels inside it are accepted when reading.
constexpr int kMaxNesting = 16;

class PictureWriter {
 public:
  std::string out;

  void Picture(const TMetafile& m) {
    Signed(m.Width());
    Signed(m.Height());
    Unsigned(m.Ops().size());
    for (const TCanvasOp& op : m.Ops()) {
      // The variant index is the stored kind. Reordering the alternatives of TCanvasOp would
      // change the meaning of stored data and break the case labels in PictureReader::Op.
      out += static_cast<char>(op.index());
      std::visit([this](const auto& o) { Op(o); }, op);
    }
  }

 private:
  // Writes seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes
  // 0xAC 0x02.
  void Unsigned(uint64_t v) {
    for (; v >= 0x80; v >>= 7) out += static_cast<char>((v & 0x7F) | 0x80);
    out += static_cast<char>(v);
  }
  // Zig-zag coding keeps small negative numbers short by moving the sign to the lowest bit: -3
  // becomes 5 and 3 becomes 6.
  void Signed(int64_t v) { Unsigned((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void Flag(bool on) { out += static_cast<char>(on ? 1 : 0); }
  void Text(const std::string& s) {
    Unsigned(s.size());
    out += s;
  }
  // The cast to 32 bits keeps the value within the limit that the reader's Color accepts.
  void Color(TColor c) { Unsigned(static_cast<uint32_t>(c)); }
  void Point(const TPoint& p) {
    Signed(p.X);
    Signed(p.Y);
  }
  void Rect(const TRect& r) {
    Signed(r.Left);
    Signed(r.Top);
    Signed(r.Right);
    Signed(r.Bottom);
  }
  void OptionalRect(const std::optional<TRect>& r) {
    Flag(r.has_value());
    if (r) Rect(*r);
  }
  void Pen(const TPenData& p) {
    Color(p.Color);
    Signed(p.Width);
    Unsigned(static_cast<uint64_t>(p.Style));
  }
  void Brush(const TBrushData& b) {
    Color(b.Color);
    Unsigned(static_cast<uint64_t>(b.Style));
  }
  void Font(const TFontData& f) {
    Text(f.Name);
    Signed(f.Height);
    Unsigned(f.Style.Bits());
    Unsigned(f.Charset);
    Color(f.Color);
    Signed(f.PixelsPerInch);
  }

  void Op(const TLineOp& o) {
    Point(o.From);
    Point(o.To);
    Pen(o.Pen);
  }
  void Op(const TShapeOp& o) {
    Unsigned(static_cast<uint64_t>(o.Kind));
    Rect(o.Rect);
    Pen(o.Pen);
    Brush(o.Brush);
  }
  void Op(const TFillOp& o) {
    Rect(o.Rect);
    Brush(o.Brush);
    Flag(o.Frame);
  }
  void Op(const TTextOp& o) {
    Point(o.Origin);
    Text(o.Text);
    Font(o.Font);
    Signed(o.Extent.cx);
    Signed(o.Extent.cy);
    OptionalRect(o.Clip);
    OptionalRect(o.Opaque);
    Color(o.Background);
  }
  void Op(const TBitmapOp& o) {
    Rect(o.Dest);
    Rect(o.Source);
    // Saved to memory first because the length has to precede the data. Without a bitmap the text
    // is empty, which the reader takes as no bitmap.
    std::ostringstream bmp;
    if (o.Bitmap) o.Bitmap->SaveToStream(bmp);
    Text(bmp.str());
    Flag(o.KeyColor.has_value());
    if (o.KeyColor) Color(*o.KeyColor);
    Color(o.KeyReplacement);
  }
  void Op(const TPictureOp& o) {
    Rect(o.Dest);
    // A missing picture is written as an empty one of size 0 x 0, so it reads back as an empty
    // picture and not as null.
    Picture(o.Picture ? *o.Picture : TMetafile());
  }
  void Op(const TPixelOp& o) {
    Point(o.At);
    Color(o.Color);
  }
  void Op(const TClipOp& o) { OptionalRect(o.Rect); }
};

// Holds a reference to the input, which must outlive the reader. Every step keeps pos_ at or below
// in_.size(), so the subtraction that gives the bytes left cannot wrap round.
class PictureReader {
 public:
  explicit PictureReader(const std::string& in) : in_(in) {}

  TMetafile Picture(int depth) {
    if (depth > kMaxNesting) Fail();
    TMetafile m;
    int width = Int(), height = Int();
    // Rejected here because SetSize would silently turn a negative size into 0.
    if (width < 0 || height < 0) Fail();
    m.SetSize(width, height);
    uint64_t count = Unsigned();
    if (count > in_.size() - pos_) Fail();  // every operation takes at least a byte
    for (uint64_t i = 0; i < count; ++i) m.Append(Op(depth));
    return m;
  }

  void Expect(std::string_view bytes) {
    // When fewer bytes are left, compare sees a shorter string, which is unequal and fails as
    // well.
    if (in_.compare(pos_, bytes.size(), bytes) != 0) Fail();
    pos_ += bytes.size();
  }
  void End() const {
    if (pos_ != in_.size()) Fail();
  }

 private:
  [[noreturn]] static void Fail() { throw EInvalidGraphic("Invalid picture data"); }

  uint8_t Byte() {
    if (pos_ >= in_.size()) Fail();
    return static_cast<uint8_t>(in_[pos_++]);
  }
  uint64_t Unsigned() {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts run from 0 to 63, so a number may take ten bytes; an eleventh fails before it is
      // read.
      if (shift > 63) Fail();
      uint8_t b = Byte();
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  int64_t Signed() {
    uint64_t v = Unsigned();
    // Undoes the zig-zag coding: 5 gives 2 ^ -1, which is -3, and 6 gives 3 ^ 0, which is 3.
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  int Int() {
    int64_t v = Signed();
    if (v < INT32_MIN || v > INT32_MAX) Fail();
    return static_cast<int>(v);
  }
  // Accepts 0 up to and including last. Callers pass the final enumerator, so one added after it
  // is refused until the caller's limit is raised.
  template <class E>
  E Ordinal(int last) {
    uint64_t v = Unsigned();
    if (v > static_cast<uint64_t>(last)) Fail();
    return static_cast<E>(v);
  }
  bool Flag() { return Ordinal<int>(1) != 0; }
  std::string Text() {
    uint64_t n = Unsigned();
    // Compared with what is left before anything is copied, so a huge length cannot cause a huge
    // allocation.
    if (n > in_.size() - pos_) Fail();
    std::string s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  TColor Color() {
    uint64_t v = Unsigned();
    if (v > UINT32_MAX) Fail();
    return static_cast<TColor>(static_cast<uint32_t>(v));
  }
  TPoint Point() {
    TPoint p;
    p.X = Int();
    p.Y = Int();
    return p;
  }
  TRect Rect() {
    TRect r;
    r.Left = Int();
    r.Top = Int();
    r.Right = Int();
    r.Bottom = Int();
    return r;
  }
  std::optional<TRect> OptionalRect() {
    if (!Flag()) return std::nullopt;
    return Rect();
  }
  TPenData Pen() {
    TPenData p;
    p.Color = Color();
    p.Width = Int();
    p.Style = Ordinal<TPenStyle>(psInsideFrame);
    return p;
  }
  TBrushData Brush() {
    TBrushData b;
    b.Color = Color();
    b.Style = Ordinal<TBrushStyle>(bsDiagCross);
    return b;
  }
  TFontData Font() {
    TFontData f;
    f.Name = Text();
    f.Height = Int();
    // The limit 0x0F admits combinations of the four lowest style bits only.
    f.Style = TFontStyles::FromBits(Ordinal<uint8_t>(0x0F));
    f.Charset = Ordinal<TFontCharset>(0xFF);
    f.Color = Color();
    f.PixelsPerInch = Int();
    return f;
  }

  // Reads the kind byte, then the fields one statement at a time, as the order of the reads is the
  // format. Each case must match the Op overload of PictureWriter for the same variant index.
  TCanvasOp Op(int depth) {
    switch (Byte()) {
      case 0: {
        TLineOp o;
        o.From = Point();
        o.To = Point();
        o.Pen = Pen();
        return o;
      }
      case 1: {
        TShapeOp o;
        o.Kind = Ordinal<TShapeKind>(static_cast<int>(TShapeKind::Ellipse));
        o.Rect = Rect();
        o.Pen = Pen();
        o.Brush = Brush();
        return o;
      }
      case 2: {
        TFillOp o;
        o.Rect = Rect();
        o.Brush = Brush();
        o.Frame = Flag();
        return o;
      }
      case 3: {
        TTextOp o;
        o.Origin = Point();
        o.Text = Text();
        o.Font = Font();
        o.Extent.cx = Int();
        o.Extent.cy = Int();
        o.Clip = OptionalRect();
        o.Opaque = OptionalRect();
        o.Background = Color();
        return o;
      }
      case 4: {
        TBitmapOp o;
        o.Dest = Rect();
        o.Source = Rect();
        if (std::string file = Text(); !file.empty()) {
          std::istringstream bmp(file);
          auto bitmap = std::make_shared<TBitmap>();
          bitmap->LoadFromStream(bmp);
          // Keep owns the bitmap and Bitmap points into it. With Keep set, Append stores the
          // operation without copying the bitmap again; nested pictures below work the same way.
          o.Keep = bitmap;
          o.Bitmap = bitmap.get();
        }
        if (Flag()) o.KeyColor = Color();
        o.KeyReplacement = Color();
        return o;
      }
      case 5: {
        TPictureOp o;
        o.Dest = Rect();
        auto nested = std::make_shared<TMetafile>(Picture(depth + 1));
        o.Keep = nested;
        o.Picture = nested.get();
        return o;
      }
      case 6: {
        TPixelOp o;
        o.At = Point();
        o.Color = Color();
        return o;
      }
      case 7: {
        TClipOp o;
        o.Rect = OptionalRect();
        return o;
      }
      // Fail does not return, so no path leaves the switch without a value.
      default: Fail();
    }
  }

  const std::string& in_;
  size_t pos_ = 0;
};

}  // namespace

std::string EncodeMetafile(const TMetafile& picture) {
  PictureWriter w;
  w.out.assign(kMagic, sizeof kMagic);
  w.Picture(picture);
  return w.out;
}

TMetafile DecodeMetafile(const std::string& bytes) {
  PictureReader r(bytes);
  r.Expect(std::string_view(kMagic, sizeof kMagic));
  TMetafile m = r.Picture(0);
  // Trailing bytes can be detected only after the whole outer picture is read.
  r.End();
  return m;
}
