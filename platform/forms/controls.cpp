/*
 * Keeps a tree of controls in which each child has one parent, and turns messages into painting,
 * clicks, keys, focus and layout. Messages enter through MainWndProc or Perform, pass the
 * replaceable WindowProc hook and reach WndProc, which calls the handlers that fire the events.
 * Setters store the new value first, then tell the control itself through Perform where a message
 * exists, and the widget set through Changed. The parent's controls_ vector holds both stacking
 * and layout order, while tabList_ holds its window controls in tab order, so InsertControl and
 * RemoveControl must keep the two in step. Realign recomputes aligned children whenever bounds,
 * alignment, visibility or membership change.
 */
#include "platform/forms/controls.h"

#include <algorithm>
#include <climits>

#include "platform/forms/application.h"
#include "platform/classes/component_refs.h"
#include "platform/forms/menus.h"
#include "platform/forms/publish.h"
#include "platform/forms/widgetset.h"

namespace {
// Enumeration tables are built on first use: class tables of other files may need them during static initialisation.
const TEnumInfo& AlignInfo() {
  static const TEnumInfo info{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
  return info;
}
const TEnumInfo& DragModeInfo() {
  static const TEnumInfo info{"TDragMode", {"dmManual", "dmAutomatic"}};
  return info;
}

// The constant exists so that its initialiser registers the cursor names during static
// initialisation; the value itself carries nothing.
const bool kCursorIdents = [] {
  RegisterIntegerIdents("TCursor", {{"crDefault", crDefault},     {"crNone", crNone},
                                    {"crArrow", crArrow},         {"crCross", crCross},
                                    {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
                                    {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},
                                    {"crSizeWE", crSizeWE},       {"crUpArrow", crUpArrow},
                                    {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
                                    {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},
                                    {"crVSplit", crVSplit},       {"crMultiDrag", crMultiDrag},
                                    {"crSQLWait", crSQLWait},     {"crNo", crNo},
                                    {"crAppStart", crAppStart},   {"crHelp", crHelp},
                                    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll}});
  return true;
}();

// The cast to int16_t restores the sign, since a mouse position left of or above the control is
// negative: 0xFFF6 gives -10, where the plain mask would give 65526.
int LoWordSigned(LPARAM v) { return static_cast<int16_t>(v & 0xFFFF); }
int HiWordSigned(LPARAM v) { return static_cast<int16_t>((v >> 16) & 0xFFFF); }
}  // namespace

const TEnumInfo& AlignmentInfo() {
  static const TEnumInfo info{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
  return info;
}
const TEnumInfo& LeftRightInfo() {
  static const TEnumInfo info{"TLeftRight", {"taLeftJustify", "taRightJustify"}};
  return info;
}
const TEnumInfo& CheckStateInfo() {
  static const TEnumInfo info{"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}};
  return info;
}
const TEnumInfo& ControlBorderStyleInfo() {
  static const TEnumInfo info{"TBorderStyle", {"bsNone", "bsSingle"}};
  return info;
}

// Names the properties and events and ties each to its accessors. Font has a getter only: its
// parts are changed inside the font object, and the change callback set in the constructor brings
// them to FontChanged.
KV_REGISTER_CLASS(TControl) {
  c.Int("Left", &TControl::Left, &TControl::SetLeft);
  c.Int("Top", &TControl::Top, &TControl::SetTop);
  c.Int("Width", &TControl::Width, &TControl::SetWidth);
  c.Int("Height", &TControl::Height, &TControl::SetHeight);
  c.Enum("Align", &TControl::Align, &TControl::SetAlign, AlignInfo(), alNone);
  c.Bool("Visible", &TControl::Visible, &TControl::SetVisible, true);
  c.Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
  c.Str("Hint", &TControl::Hint, &TControl::SetHint);
  c.Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false);
  c.Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
  c.Object<TFont>("Font", [](TControl* ctl) { return ctl->Font(); });
  c.Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
  c.Int("Color", &TControl::Color, &TControl::SetColor, std::nullopt, "TColor");
  c.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
  c.Int("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, "TCursor");
  c.Int("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, crDrag, "TCursor");
  c.Enum("DragMode", &TControl::DragMode, &TControl::SetDragMode, DragModeInfo(), dmManual);
  c.Int("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0, "THelpContext");
  c.Ref<TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  c.Event("OnClick", &TControl::OnClick);
  c.Event("OnDblClick", &TControl::OnDblClick);
  c.Event("OnMouseDown", &TControl::OnMouseDown, "TMouseEvent");
  c.Event("OnMouseUp", &TControl::OnMouseUp, "TMouseEvent");
  c.Event("OnMouseMove", &TControl::OnMouseMove, "TMouseMoveEvent");
  c.Event("OnDragDrop", &TControl::OnDragDrop, "TDragDropEvent");
  c.Event("OnDragOver", &TControl::OnDragOver, "TDragOverEvent");
  c.Event("OnEndDrag", &TControl::OnEndDrag, "TEndDragEvent");
  c.Event("OnStartDrag", &TControl::OnStartDrag, "TStartDragEvent");
}

KV_REGISTER_CLASS(TWinControl) {
  c.Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, std::nullopt, "TTabOrder");
  c.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
  c.Bool("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D, true);
  c.Bool("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D, true);
  c.Event("OnEnter", &TWinControl::OnEnter);
  c.Event("OnExit", &TWinControl::OnExit);
  c.Event("OnKeyDown", &TWinControl::OnKeyDown, "TKeyEvent");
  c.Event("OnKeyUp", &TWinControl::OnKeyUp, "TKeyEvent");
  c.Event("OnKeyPress", &TWinControl::OnKeyPress, "TKeyPressEvent");
}

KV_REGISTER_CLASS(TGraphicControl) {}
KV_REGISTER_CLASS(TCustomControl) {}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {
  RegisterLiveControl(this);
  // The hook starts out at the control's own WndProc. The call through the member pointer is
  // virtual, so overrides in derived classes are reached although this is set in the base
  // constructor.
  WindowProc = TWndMethod::Of<&TControl::WndProc>(this);
  // Edits made inside the font object bypass any setter here, so this callback is how the control
  // hears of them.
  font_.SetOnChange([this] { FontChanged(); });
}

TControl::~TControl() {
  // Does nothing after BeforeDestruction, which has already cleared parent_; it covers a control
  // deleted without that step.
  if (parent_) parent_->RemoveControl(this);
  UnregisterLiveControl(this);
}

void TControl::AfterConstruction() {
  TComponent::AfterConstruction();
  // Done here and not in the constructor, where virtual calls would still stop at TControl.
  WidgetSet().ControlCreated(this);
}

void TControl::BeforeDestruction() {
  TComponent::BeforeDestruction();
  // The widget set hears of the end while parent_ is still set.
  WidgetSet().ControlDestroyed(this);
  // Leave the parent while this control is whole (the parent's focus and tab
  // lists need to know what kind of control goes).
  if (parent_) parent_->RemoveControl(this);
}

bool TControl::Loading() const {
  // A control counts as loading while its owner loads, even if its own state is clear. Resize,
  // Realign and SetTabOrder hold back or postpone their work on this answer.
  return HasState(csLoading) || (Owner() && Owner()->HasState(csLoading));
}

void TControl::Changed(const char* property) {
  if (!HasState(csDestroying)) WidgetSet().ControlChanged(this, property);
}

void TControl::Loaded() { TComponent::Loaded(); }

void TControl::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove) ForgetComponentRef(popupMenu_, c);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A null parent or one that is not a window control is ignored, so this call cannot detach a
  // control; SetParent(nullptr) does.
  if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Climbs from the new parent to the root. A cycle would leave loops over parent_, such as the
  // one in GetParentForm, without an end.
  for (const TControl* p = parent; p; p = p->parent_)
    if (p == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  // Showing depends on the parent chain, so it is worked out again only after the new link stands.
  UpdateShowing();
  Changed("Parent");
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Compared before the fields are overwritten below.
  bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // The parent may correct the new bounds at once through a nested SetBounds. With a visible alTop
  // control in a 300 wide area, a request for width 100 is stored, then set back to 300. The
  // nested call asks for another Realign, which returns because aligning_ is set.
  if (parent_ && align_ != alNone) parent_->Realign();
  Changed("Bounds");
  if (resized && !Loading()) Resize();
}

void TControl::Resize() { OnResize.Fire(this); }

TPoint TControl::ClientToScreen(TPoint p) const {
  for (const TControl* c = this; c; c = c->parent_) {
    p.X += c->left_;
    p.Y += c->top_;
    // The side border is half the width difference, and the bottom border is taken to be as thick;
    // the rest of the height difference lies on top. A 408 by 327 window with a 400 by 300 client
    // area has borders of 4 and a top of 27 - 4 = 23, so a child at (10, 20) in such a window at
    // (100, 50) starts at (114, 93).
    if (!c->parent_) {  // the top-level window: its client area lies inside its borders
      p.X += (c->width_ - c->ClientWidth()) / 2;
      p.Y += c->height_ - c->ClientHeight() - (c->width_ - c->ClientWidth()) / 2;
    }
  }
  return p;
}

TPoint TControl::ScreenToClient(TPoint p) const {
  // The mapping only shifts points, so subtracting the mapped origin reverses it.
  TPoint origin = ClientToScreen({0, 0});
  return {p.X - origin.X, p.Y - origin.Y};
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  align_ = a;
  // Runs for alNone too, because the siblings must take over the space this control gives up.
  if (parent_) parent_->Realign();
  Changed("Align");
}

bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::UpdateShowing() {
  bool now = Showing();
  // showing_ remembers the last answer, so ShowingChanged runs only when it differs.
  if (now != showing_) {
    showing_ = now;
    ShowingChanged();
  }
  if (auto* w = dynamic_cast<TWinControl*>(this)) {
    // Works on a copy because ShowingChanged may add, move or free children. The ControlFromLParam
    // test stands before c->parent_ so that a child's address is checked before the child is read.
    std::vector<TControl*> children = w->controls_;
    for (TControl* c : children)
      if (ControlFromLParam(LParamOf(c)) && c->parent_ == w) c->UpdateShowing();
  }
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
  // Only a window control can hold the focus. The flag is already false here, so CanFocus refuses
  // this control while the form looks for another place.
  if (!v && parent_)
    if (auto* w = dynamic_cast<TWinControl*>(this))
      if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(w, false);
  // AlignControls skips hidden controls, so the siblings close or open the gap.
  if (parent_ && align_ != alNone) parent_->Realign();
  UpdateShowing();
  Changed("Visible");
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Perform(CM_ENABLEDCHANGED);
  // As in SetVisible, the focus is given up after the flag has changed.
  if (!v && parent_)
    if (auto* w = dynamic_cast<TWinControl*>(this))
      if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(w, false);
  Changed("Enabled");
}

void TControl::SetText(const AnsiString& s) {
  // Equal text ends here without a message, which also stops a text handler that sets the same
  // text again from looping.
  if (s == text_) return;
  text_ = s;
  Perform(CM_TEXTCHANGED);
  Changed("Text");
}

void TControl::SetHint(const AnsiString& s) {
  if (s == hint_) return;
  hint_ = s;
  Changed("Hint");
}

bool TControl::ShowHint() const {
  // The parent is asked each time, so a change there takes effect without being copied down.
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  // Setting a value cuts the tie to the parent, even when the value is the same as before.
  parentShowHint_ = false;
  Perform(CM_SHOWHINTCHANGED);
  Changed("ShowHint");
}

void TControl::SetParentShowHint(bool v) {
  if (v == parentShowHint_) return;
  // Takes over the value in force while the tie still holds, so cutting it changes nothing
  // visible: with the parent at true and showHint_ at false, showHint_ becomes true.
  if (!v) showHint_ = ShowHint();
  parentShowHint_ = v;
  Changed("ShowHint");
}

void TControl::SetColor(TColor c) {
  // Setting the colour the control already has still goes through while it follows the parent,
  // because that choice must end the following.
  if (c == color_ && !parentColor_) return;
  color_ = c;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
  Changed("Color");
}

void TControl::SetParentColor(bool v) {
  if (v == parentColor_) return;
  // Written straight to the field, as SetColor would clear parentColor_. Unlike ShowHint, the
  // colour is a copy taken at this moment.
  if (v && parent_) color_ = parent_->Color();
  parentColor_ = v;
  Changed("Color");
}

void TControl::FontChanged() {
  // A font change from anywhere but FollowParentFont makes the font the control's own.
  if (!followingParentFont_) parentFont_ = false;
  // The children that follow this font take it first, so that this control's
  // own handling (a relayout) measures them in the new font.
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (TControl* c : w->controls_)
      if (c->parentFont_) c->FollowParentFont();
  Perform(CM_FONTCHANGED);
  Changed("Font");
}

void TControl::FollowParentFont() {
  if (!parent_) return;
  // Assign reports back through the font callback to FontChanged. The flag tells it that the
  // parent caused the change, so parentFont_ stays true and the children are passed the font in
  // turn.
  followingParentFont_ = true;
  font_.Assign(parent_->font_);
  followingParentFont_ = false;
}

void TControl::SetParentFont(bool v) {
  parentFont_ = v;
  // Turning the property off keeps the present font; turning it on copies the parent's, even if it
  // was on already.
  if (v) FollowParentFont();
}

void TControl::PaintTo(TCanvas& canvas) {
  // Saved so that a nested PaintTo hands back the outer canvas. The restore also runs on an
  // exception, since painting_ would otherwise point at a canvas that may no longer exist.
  TCanvas* previous = painting_;
  painting_ = &canvas;
  try {
    Paint();
  } catch (...) {
    painting_ = previous;
    throw;
  }
  painting_ = previous;
}

TCanvas& TControl::PaintCanvas() {
  if (painting_) return *painting_;
  // Outside PaintTo, drawing goes to a bitmap owned by the control, created on first use and
  // resized when the control's size differs. A control of size 0 by 0 gets a bitmap of 1 by 1.
  int w = std::max(width_, 1), h = std::max(height_, 1);
  if (!surface_) surface_ = std::make_unique<TBitmap>(w, h);
  else if (surface_->Width() != w || surface_->Height() != h) surface_->SetSize(w, h);
  return surface_->Canvas();
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  Changed("Cursor");
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  // Also asks for notice of the menu's end, on which Notification clears the pointer.
  SetComponentRef(this, popupMenu_, menu);
  Changed("PopupMenu");
}

LRESULT TControl::Perform(uint32_t msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, so an unhandled message returns 0; the dialog key loop in
  // TWinControl::WndProc reads that as not taken.
  TMessage m{msg, wParam, lParam, 0};
  if (WindowProc.Assigned()) WindowProc(m);
  else WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& m) {
  auto shift = static_cast<TShiftState>(m.WParam & 0xFF);
  int x = LoWordSigned(m.LParam), y = HiWordSigned(m.LParam);
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
      mouseDown_ = true;
      MouseDown(TMouseButton::mbLeft, shift | ssLeft, x, y);
      break;
    case WM_LBUTTONUP: {
      // The press is noted and cleared before MouseUp, so a handler that sends further messages
      // finds it already ended. A release without a press gives no click.
      bool wasDown = mouseDown_;
      mouseDown_ = false;
      MouseUp(TMouseButton::mbLeft, shift, x, y);
      if (wasDown && (controlStyle_ & csClickEvents) && enabled_) UserClick();
      break;
    }
    case WM_LBUTTONDBLCLK:
      MouseDown(TMouseButton::mbLeft, shift | ssLeft | ssDouble, x, y);
      // With csDoubleClicks, mouseDown_ stays false and the release that follows gives no click:
      // down, up, double, up makes one click and one DblClick. Without the style the same sequence
      // makes two clicks.
      if (controlStyle_ & csDoubleClicks) DblClick();
      else mouseDown_ = true;  // a double click counts as a second click
      break;
    case WM_RBUTTONDOWN:
      MouseDown(TMouseButton::mbRight, shift | ssRight, x, y);
      break;
    case WM_RBUTTONUP:
      MouseUp(TMouseButton::mbRight, shift, x, y);
      if (popupMenu_) {
        TPoint p = ClientToScreen({x, y});
        // Set before the menu opens, so that its handlers can find out which control it was opened
        // for. OnMouseUp has run by then.
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(p.X, p.Y);
      }
      break;
    case WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      break;
    case WM_PAINT:
      Paint();
      break;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown.Fire(this, button, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp.Fire(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove.Fire(this, shift, x, y); }

void TControl::Click() { OnClick.Fire(this); }
void TControl::DblClick() { OnDblClick.Fire(this); }

// Only counts the request; no painting happens here.
void TControl::Invalidate() { ++invalidateCount_; }

void TControl::BringToFront() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // The end of controls_ is the front of the stacking order.
  v.push_back(this);
  Changed("ZOrder");
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.insert(v.begin(), this);
  // The order in controls_ also breaks ties between aligned controls with equal edges, so moving
  // to the start can change the layout.
  if (align_ != alNone) parent_->Realign();
  Changed("ZOrder");
}

// ------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // RemoveControl detaches the child without freeing it. The loop ends because each call takes one
  // entry out of controls_.
  while (!controls_.empty()) {  // children nobody freed yet (normally gone in BeforeDestruction)
    TControl* c = controls_.back();
    RemoveControl(c);
  }
  if (handle_) ReleaseWindowHandle(handle_);
}

void TWinControl::BeforeDestruction() {
  // Set first, so that RemoveControl does not lay out the remaining children again for each one
  // that goes.
  SetState(csDestroying, true);
  // Child controls go while this control is whole, last added first.
  while (!controls_.empty()) controls_.back()->Free();
  TControl::BeforeDestruction();
}

bool TWinControl::ContainsControl(const TControl* c) const {
  // The control counts as containing itself; a null argument gives false.
  for (; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* c) {
  if (!c || c->parent_ == this) return;
  if (c->parent_) c->parent_->RemoveControl(c);
  // Must precede FollowParentFont, which reads the parent's font through this link.
  c->parent_ = this;
  controls_.push_back(c);
  if (auto* w = dynamic_cast<TWinControl*>(c)) tabList_.push_back(w);
  if (c->parentColor_) c->color_ = Color();
  if (c->parentFont_) c->FollowParentFont();
  if (c->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* c) {
  if (!c || c->parent_ != this) return;
  // Found by address: c may be partly destroyed already when it is deleted without Free.
  auto w = std::find_if(tabList_.begin(), tabList_.end(), [c](TWinControl* t) { return static_cast<TControl*>(t) == c; });
  if (w != tabList_.end()) {
    // Comes before the child is unlinked, so the form can still find its way from the child up to
    // itself.
    if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(*w, true);
    tabList_.erase(w);
  }
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  c->parent_ = nullptr;
  // The space of an aligned child is shared out again, except when this control is going away too.
  if (c->Align() != alNone && !HasState(csDestroying)) Realign();
}

std::vector<TComponent*> TWinControl::GetChildren(TComponent* root) const {
  std::vector<TComponent*> out;
  for (TControl* c : controls_)
    if (c->Owner() == root) out.push_back(c);
  return out;
}

HWND TWinControl::Handle() {
  // The window handle is made on first request and released in the destructor.
  if (!handle_) handle_ = AllocateWindowHandle(this);
  return handle_;
}

void TWinControl::MainWndProc(TMessage& message) {
  try {
    if (WindowProc.Assigned()) WindowProc(message);
    else WndProc(message);
  } catch (...) {
    // Exceptions from handlers end here and go to the application. Perform has no such catch, so
    // its callers see them.
    Application->HandleException(this);
  }
}

int TWinControl::TabOrder() const {
  // With a parent the order is the index in its tab list, not a stored number, and so shifts when
  // siblings move.
  if (!Parent()) return wantedTabOrder_;
  auto& v = Parent()->tabList_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void TWinControl::SetTabOrder(int order) {
  // Siblings may still be missing while loading, so the wish is kept for FixupTabList to apply.
  if (Loading() || !Parent()) {
    wantedTabOrder_ = order;
    return;
  }
  auto& v = Parent()->tabList_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  int n = static_cast<int>(v.size());
  // The position counts after removal. For A, B, C, giving A order 5 leaves B, C with n = 2, so A
  // goes in at 2 and comes last; a negative order does the same.
  int at = order < 0 ? n : std::min(order, n);
  v.insert(v.begin() + at, this);
  Changed("TabOrder");
}

void TWinControl::FixupTabList() {
  std::vector<std::pair<int, TWinControl*>> keyed;
  for (size_t i = 0; i < tabList_.size(); ++i) {
    TWinControl* w = tabList_[i];
    // Controls without a wish sort behind the others, and the stable sort keeps them in their
    // present order. Wishes of 2, -1 and 0 for A, B and C give C, A, B.
    keyed.push_back({w->wantedTabOrder_ >= 0 ? w->wantedTabOrder_ : INT_MAX, w});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) {
    tabList_[i] = keyed[i].second;
    // Used wishes are cleared, so a later call leaves the order alone unless new ones were stored.
    keyed[i].second->wantedTabOrder_ = -1;
  }
}

void TWinControl::SetTabStop(bool v) {
  if (v == tabStop_) return;
  tabStop_ = v;
  Perform(CM_TABSTOPCHANGED);
  Changed("TabStop");
}

void TWinControl::SetCtl3D(bool v) {
  if (v == ctl3D_) return;
  ctl3D_ = v;
  parentCtl3D_ = false;
  Perform(CM_CTL3DCHANGED);
  Changed("Ctl3D");
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* w : tabList_) {
    // Each control stands before its own descendants, giving A, A1, A2, B. Hidden and disabled
    // ones are included; FindNextControl filters them.
    list.push_back(w);
    w->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  int n = static_cast<int>(list.size());
  // Also keeps the modulo below from dividing by zero.
  if (n == 0) return nullptr;
  auto it = std::find(list.begin(), list.end(), current);
  // An unknown or null current starts one step outside the wanted end: going forward from n - 1
  // first reaches 0, going backward from 0 first reaches n - 1.
  int start = it == list.end() ? (goForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = goForward ? (i + 1) % n : (i + n - 1) % n;
    TWinControl* c = list[i];
    // Back at the starting control after a full round: it is not offered as its own successor.
    if (c == current) break;
    if ((!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this) && c->CanFocus()) return c;
    if (i == start && it == list.end()) break;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // A search by tab stops may enter nested controls, while one that ignores them stays among the
  // direct children. If nothing qualifies, the focus stays where it is.
  if (TWinControl* c = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) c->SetFocus();
}

void TWinControl::SelectFirst() {
  TWinControl* c = FindNextControl(nullptr, true, true, false);
  // With no tab stop available, any control that can take the focus will do.
  if (!c) c = FindNextControl(nullptr, true, false, false);
  if (c) c->SetFocus();
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  // The climb stops before the form, whose own visibility and enabled state do not count here.
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

// Throws EInvalidOperation when the control is not on a form.
void TWinControl::SetFocus() { ValidParentForm(this)->FocusControl(this); }

bool TWinControl::Focused() const {
  TCustomForm* f = GetParentForm(this);
  return f && f->Active() && f->FocusedControl() == this;
}

void TWinControl::EnableAlign() {
  // With a count of 2 the first call only lowers it, and the second runs a single Realign for all
  // the changes in between. Calls at 0 are ignored.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
  // Placing a child calls its SetBounds, which asks the parent for Realign again; aligning_ stops
  // that recursion.
  if (alignDisabled_ || aligning_ || Loading() || HasState(csDestroying)) return;
  aligning_ = true;
  try {
    TRect r = AlignRect();
    AlignControls(r);
  } catch (...) {
    // If the flag stayed set after an exception, later calls would all return at once.
    aligning_ = false;
    throw;
  }
  aligning_ = false;
}

void TWinControl::AlignControls(TRect& r) {
  // Collects the visible children of one alignment, nearest to their edge first, so the present
  // positions decide the stacking. The stable sort leaves equal edges in controls_ order.
  auto take = [&](TAlign a) {
    std::vector<TControl*> v;
    for (TControl* c : controls_)
      if (c->Visible() && c->Align() == a) v.push_back(c);
    std::stable_sort(v.begin(), v.end(), [a](TControl* x, TControl* y) {
      switch (a) {
        case alTop: return x->Top() < y->Top();
        case alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
        case alLeft: return x->Left() < y->Left();
        case alRight: return x->Left() + x->Width() > y->Left() + y->Width();
        default: return false;
      }
    });
    return v;
  };
  // Each group cuts its share off r before the next is placed, so top and bottom span the full
  // width and the sides fit between them. In 300 by 200, a top of 30, a bottom of 20 and a left of
  // 50 leave alClient 250 by 150 at (50, 30).
  for (TControl* c : take(alTop)) {
    c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
    // Height is read again after SetBounds, in case the control settled on another one.
    r.Top += c->Height();
  }
  for (TControl* c : take(alBottom)) {
    c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
    r.Bottom -= c->Height();
  }
  for (TControl* c : take(alLeft)) {
    c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
    r.Left += c->Width();
  }
  for (TControl* c : take(alRight)) {
    c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
    r.Right -= c->Width();
  }
  // Several alClient children all get the same rectangle and lie on top of one another.
  for (TControl* c : take(alClient)) c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // Both comparisons need the old bounds, which the base call replaces.
  bool moved = left != Left() || top != Top();
  bool resized = width != Width() || height != Height();
  TControl::SetBounds(left, top, width, height);
  if (resized) {
    // The children are placed before WM_SIZE, so its handlers find the new layout. Width goes in
    // the low word and height in the high one: 300 by 200 becomes 0x00C8012C.
    Realign();
    Perform(WM_SIZE, 0, (ClientWidth() & 0xFFFF) | ((ClientHeight() & 0xFFFF) << 16));
  }
  // The masks keep a negative left from spilling into the top's half; -5 travels as 0xFFFB and
  // reads back as -5 when sign-extended.
  if (moved) Perform(WM_MOVE, 0, (left & 0xFFFF) | ((top & 0xFFFF) << 16));
}

void TWinControl::Loaded() {
  TControl::Loaded();
  FixupTabList();
  // Makes up for layouts refused during loading; it is refused too if Loading() still holds.
  Realign();
}

void TWinControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      HandleKeyDown(m);
      return;
    case WM_KEYUP:
      HandleKeyUp(m);
      return;
    case WM_CHAR:
      HandleChar(m);
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR: {
      // Offered to the children in turn until one takes it.
      std::vector<TControl*> children = controls_;
      for (TControl* c : children) {
        // An earlier child's handler may have freed or moved this one, so the address is checked
        // before the child is used. A window control passes the message on to its own children, so
        // the offer goes down the tree depth first.
        if (!ControlFromLParam(LParamOf(c)) || c->Parent() != this) continue;
        LRESULT r = c->Perform(m.Msg, m.WParam, m.LParam);
        if (r) {
          m.Result = r;
          return;
        }
      }
      return;
    }
    case WM_LBUTTONDOWN:
      if (focusOnClick_ && CanFocus()) {
        SetFocus();
        TCustomForm* f = GetParentForm(this);
        if (f && f->ActiveControl() != this) return;  // a handler kept the focus elsewhere: no click
      }
      break;
    default:
      break;
  }
  TControl::WndProc(m);
}

void TWinControl::HandleKeyDown(TMessage& m) {
  Word key = static_cast<Word>(m.WParam);
  auto shift = static_cast<TShiftState>(m.LParam & 0xFF);
  TCustomForm* form = GetParentForm(this);
  auto* formCtl = static_cast<TWinControl*>(form);
  // Set early, so that the returns below report the key as taken.
  m.Result = 1;
  // With KeyPreview the form sees the key before the focused control and may swallow it by setting
  // it to 0. The form itself is left out, or it would handle its own key twice.
  if (form && formCtl != this && form->KeyPreview()) {
    formCtl->KeyDown(key, shift);
    if (key == 0) return;
  }
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyDown(key, shift);
    if (key == 0) return;
  }
  bool dialogKey = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
  // The control can claim these keys for itself. DLGC_WANTALLKEYS covers Enter and Escape but not
  // Tab, which needs DLGC_WANTTAB.
  int wants = DialogCodes();
  if (key == VK_TAB && (wants & DLGC_WANTTAB)) dialogKey = false;
  if ((key == VK_RETURN || key == VK_ESCAPE) && (wants & DLGC_WANTALLKEYS)) dialogKey = false;
  if (dialogKey && form && formCtl->Perform(CM_DIALOGKEY, key, shift)) return;
  DefaultKeyDown(key, shift);
  // Reported as taken only if the default handling has zeroed the key.
  m.Result = key == 0 ? 1 : 0;
}

void TWinControl::HandleKeyUp(TMessage& m) {
  Word key = static_cast<Word>(m.WParam);
  auto shift = static_cast<TShiftState>(m.LParam & 0xFF);
  TCustomForm* form = GetParentForm(this);
  auto* formCtl = static_cast<TWinControl*>(form);
  if (form && formCtl != this && form->KeyPreview()) {
    // The form's preview comes first here as well, and a key set to 0 goes no further.
    formCtl->KeyUp(key, shift);
    if (key == 0) return;
  }
  KeyUp(key, shift);
}

void TWinControl::HandleChar(TMessage& m) {
  char key = static_cast<char>(m.WParam);
  TCustomForm* form = GetParentForm(this);
  auto* formCtl = static_cast<TWinControl*>(form);
  m.Result = 1;
  if (form && formCtl != this && form->KeyPreview()) {
    formCtl->KeyPress(key);
    if (key == 0) return;
  }
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyPress(key);
    if (key == 0) return;
  }
  DefaultChar(key);
  // Only a character swallowed by a handler reports 1; one that reached DefaultChar reports 0.
  m.Result = 0;
}

// ----------------------------------------------------------------- helpers

TCustomForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  // Climbs to the outermost control, so a form placed inside another yields the outer one and a
  // form without a parent yields itself. If the root is not a form, the result is null.
  const TControl* c = control;
  while (c->Parent()) c = c->Parent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

TCustomForm* ValidParentForm(const TControl* control) {
  TCustomForm* f = GetParentForm(control);
  if (!f) throw EInvalidOperation("Control '" + (control ? control->Name() : AnsiString()) + "' has no parent window");
  return f;
}

bool IsAccel(char ch, const AnsiString& caption) {
  // Comparing i + 1 with the size avoids underflow on an empty caption and skips a trailing '&'
  // that has no letter after it.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // A doubled '&' stands for the character itself, so both are passed over: in "Save && E&xit"
    // the key is x.
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    auto up = [](char x) { return (x >= 'a' && x <= 'z') ? char(x - 32) : x; };
    // The first single '&' decides, and later ones are not looked at. Case is ignored for a to z
    // only.
    return up(caption[i + 1]) == up(ch);
  }
  return false;
}
