/*
 * Implements a check box that draws itself and keeps a picture and an image count for each state.
 * State changes go through SetState, which reports the change and asks for a repaint; mouse and
 * space key reach it through Click and Toggle, the accelerator through Toggle alone. Paint draws
 * the face, the caption, the focus frame and lastly the picture. The glyph objects connect the
 * pictures to form streaming and pass loaded ones back through SetGlyph.
 */
#include "ui/controls/bit_check_box.h"

#include <algorithm>
#include <sstream>

#include "platform/classes/filer.h"
#include "platform/forms/publish.h"
#include "ui/controls/bit_check_box_glyphs.h"

namespace {

// The sizes are compared first because the row comparison reads a.Width() pixels from both
// bitmaps.
bool SamePicture(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width(), b.ScanLine(y))) return false;
  return true;
}

std::string BitmapFileBytes(const TBitmap& b) {
  std::ostringstream out;
  b.SaveToStream(out);
  return out.str();
}

TBitmap BitmapFromFileBytes(const std::string& bytes) {
  std::istringstream in(bytes);
  TBitmap b;
  b.LoadFromStream(in);
  return b;
}

// A state's published picture and image count.
template <TCheckBoxState S>
void PublishGlyph(TClassBuilder<TBitCheckBox>& c, const char* glyph, const char* count) {
  // S is a template parameter, so these lambdas know their state without capturing anything.
  c.Object<TBitCheckBoxGlyph>(glyph, [](TBitCheckBox* b) { return b->GlyphProperty(S); });
  c.Int(count, [](TBitCheckBox* b) { return b->NumGlyphs(S); }, [](TBitCheckBox* b, int64_t n) {
    b->SetNumGlyphs(S, static_cast<int>(n));
  }, 1);
}

}  // namespace

// No ordinary property is registered: the picture travels as the binary property set up in
// DefineProperties.
KV_REGISTER_CLASS(TBitCheckBoxGlyph) {}

void TBitCheckBoxGlyph::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data",
      [this](const std::string& bytes) {
        // A loaded picture goes through SetGlyph instead of straight into bitmap_, so that the
        // image count follows its size and the box is repainted.
        TBitmap b = BitmapFromFileBytes(bytes);
        box_->SetGlyph(state_, &b);
      },
      [this] { return BitmapFileBytes(bitmap_); }, !SamePicture(bitmap_, BuiltInCheckGlyph(state_)));
}

KV_REGISTER_CLASS(TBitCheckBox) {
  c.Enum("Alignment", &TBitCheckBox::Alignment, &TBitCheckBox::SetAlignment, LeftRightInfo(), taRightJustify);
  c.Bool("AllowGrayed", &TBitCheckBox::AllowGrayed, &TBitCheckBox::SetAllowGrayed, false);
  c.Str("Caption", &TBitCheckBox::Caption, &TBitCheckBox::SetCaption);
  c.Bool("Checked", &TBitCheckBox::Checked, &TBitCheckBox::SetChecked, false);
  PublishGlyph<cbChecked>(c, "CheckedGlyph", "CheckedNumGlyphs");
  PublishGlyph<cbGrayed>(c, "GrayedGlyph", "GrayedNumGlyphs");
  c.Enum("State", &TBitCheckBox::State, &TBitCheckBox::SetState, CheckStateInfo(), cbUnchecked);
  c.Bool("TabStop", &TBitCheckBox::TabStop, &TBitCheckBox::SetTabStop, true);
  PublishGlyph<cbUnchecked>(c, "UncheckedGlyph", "UncheckedNumGlyphs");
}

TBitCheckBox::TBitCheckBox(TComponent* owner) : TCustomControl(owner) {
  // No mouse capture and no double clicks: a double click counts as two clicks.
  SetControlStyle(csClickEvents | csSetCaption);
  focusOnClick_ = true;
  SetBounds(0, 0, 97, 17);
  SetParentCtl3D(true);
  SetTabStop(true);
  // Every state needs its glyph object before anything else runs, since Glyph and SetGlyph
  // dereference the pointers unchecked. The bitmaps are assigned directly; the image counts keep
  // their initial 1.
  for (TCheckBoxState s : {cbUnchecked, cbChecked, cbGrayed}) {
    glyphs_[s] = std::make_unique<TBitCheckBoxGlyph>(this, s);
    glyphs_[s]->bitmap_ = BuiltInCheckGlyph(s);
  }
}

TBitCheckBox::~TBitCheckBox() = default;

void TBitCheckBox::SetState(TCheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  Changed("State");
  Invalidate();
}

void TBitCheckBox::SetAlignment(TLeftRight a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TBitCheckBox::SetGlyph(TCheckBoxState s, const TBitmap* picture) {
  TBitmap& g = glyphs_[s]->bitmap_;
  g = picture ? *picture : BuiltInCheckGlyph(s);
  // A 28 x 14 picture gives 2 images and a 14 x 14 one gives 1; 42 x 14 gives 3, which
  // SetNumGlyphs cuts to 2. A 19 x 14 picture is no whole multiple and leaves the count alone. The
  // height test keeps an empty bitmap from dividing by zero.
  if (g.Height() > 0 && g.Width() % g.Height() == 0) SetNumGlyphs(s, g.Width() / g.Height());
  Invalidate();
}

void TBitCheckBox::SetNumGlyphs(TCheckBoxState s, int n) {
  // The lower limit also protects Paint, which divides the picture's width by this count.
  numGlyphs_[s] = std::clamp(n, 1, 2);
  Invalidate();
}

void TBitCheckBox::Toggle() { SetState(ToggledState(state_, allowGrayed_)); }

void TBitCheckBox::Click() {
  // Toggling comes first so that an OnClick handler sees the new state.
  Toggle();
  TCustomControl::Click();
}

void TBitCheckBox::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
  // The key is tested after the inherited handling, which receives it by reference and may have
  // changed it.
  if (key == ' ') Click();
}

void TBitCheckBox::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_DIALOGCHAR:
      if (Enabled() && IsAccel(static_cast<char>(m.WParam), Caption()) && CanFocus()) {
        SetFocus();
        // SetFocus may not end with the focus here, so the state changes only when it did. The
        // character counts as handled either way and does not reach the inherited handling.
        if (Focused()) Toggle();
        m.Result = 1;
        return;
      }
      break;
    case CM_SYSCOLORCHANGE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::WndProc(m);
      Invalidate();
      return;
    case CM_CTL3DCHANGED:
      TCustomControl::WndProc(m);
      Invalidate();
      Realign();
      return;
    default:
      break;
  }
  TCustomControl::WndProc(m);
}

void TBitCheckBox::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Font().Assign(*Font());
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(client);
  canvas.Brush().SetStyle(bsClear);

  const TBitmap& glyph = Glyph(state_);
  const int images = NumGlyphs(state_);
  const int w = glyph.Width() / images;

  // The caption's rectangle, beside the picture.
  const AnsiString& caption = Caption();
  const int textHeight = canvas.TextHeight(caption);
  TRect r;
  // With the built-in picture, 19 pixels wide, a caption on the right starts at 23.
  r.Left = alignment_ == taRightJustify ? w + 4 : 1;
  r.Right = r.Left + canvas.TextWidth(caption);
  // The accelerator mark is not drawn, so its width is taken off the measured caption.
  if (caption.find('&') != AnsiString::npos) r.Right -= canvas.TextWidth("&");
  // For a client height of 17 and a text height of 13, Top is 4 / 2 - 2 = 0 and Bottom is 16.
  r.Top = (client.Height() - textHeight) / 2 - 2;
  r.Bottom = r.Top + textHeight + 3;
  r = r.Intersect(client);

  const AnsiString shown = StripAccelChars(caption);
  const TTextFormat format = tfLeft | tfVerticalCenter | tfSingleLine;
  const TColor fontColor = canvas.Font().Color();
  if (Enabled()) {
    TRect t = r;
    canvas.TextRect(t, shown, format);
  } else {
    if (Ctl3D()) {
      // The highlight copy lies one pixel down and to the right and must be drawn first, so that
      // the grey text covers it and leaves an engraved edge.
      TRect lit = r.Offset(1, 1);
      canvas.Font().SetColor(clBtnHighlight);
      canvas.TextRect(lit, shown, format);
    }
    TRect t = r;
    canvas.Font().SetColor(clGrayText);
    canvas.TextRect(t, shown, format);
  }
  canvas.Font().SetColor(fontColor);
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);

  if (Focused()) {
    TRect f = r;
    // The frame stands one pixel outside the caption; left, top and bottom move only while there
    // is room.
    if (f.Left > 0) --f.Left;
    if (f.Top > 0) --f.Top;
    if (f.Bottom < Height()) ++f.Bottom;
    ++f.Right;
    // The focus frame: a dotted line around the caption.
    canvas.Pen().SetColor(clWindowText);
    canvas.Pen().SetStyle(psDot);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(f);
    canvas.Pen().SetStyle(psSolid);
    canvas.Brush().SetStyle(bsSolid);
  }

  const int left = alignment_ == taLeftJustify ? client.Width() - w : 0;
  const int top = (client.Height() - glyph.Height()) / 2;
  // The disabled image is the second half of the picture: at 28 pixels with two images, w is 14
  // and the copy starts at 14. With a single image a disabled box shows the normal one.
  const int sourceLeft = !Enabled() && images == 2 ? w : 0;
  canvas.BrushCopy(Rect(left, top, left + w, top + glyph.Height()), glyph,
                   Rect(sourceLeft, 0, sourceLeft + w, glyph.Height()), glyph.TransparentColor());
}
