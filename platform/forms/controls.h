// TControl and TWinControl: the state every visible control keeps, without a
// screen. Bounds, alignment, visibility, enablement, texts, hints, colours,
// tab order and focus all live here; the widget set (widgetset.h) is told of
// changes and nothing waits for it.
//
// Notifications travel as messages, as the runtime does: setters Perform
// CM_ENABLEDCHANGED, CM_TEXTCHANGED, CM_VISIBLECHANGED..., focus changes send
// CM_ENTER / CM_EXIT / WM_SETFOCUS / WM_KILLFOCUS, keys arrive as WM_KEYDOWN and
// WM_CHAR. A control that wants to handle a message overrides WndProc and
// passes what it does not handle on to the inherited WndProc.
#pragma once

#include <memory>
#include <vector>

#include "platform/classes/component.h"
#include "platform/forms/graphics_link.h"
#include "platform/forms/keys.h"
#include "platform/forms/messages.h"

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
using TLeftRight = TAlignment;  // taLeftJustify or taRightJustify

// ControlStyle: what a control does by itself.
enum TControlStyleItem : uint32_t {
  csAcceptsControls = 1u << 0,
  csCaptureMouse = 1u << 1,
  csDesignInteractive = 1u << 2,
  csClickEvents = 1u << 3,
  csFramed = 1u << 4,
  csSetCaption = 1u << 5,
  csOpaque = 1u << 6,
  csDoubleClicks = 1u << 7,
  csFixedWidth = 1u << 8,
  csFixedHeight = 1u << 9,
  csNoDesignVisible = 1u << 10,
  csReplicatable = 1u << 11,
  csNoStdEvents = 1u << 12,
  csDisplayDragImage = 1u << 13,
  csReflector = 1u << 14,
  csActionClient = 1u << 15,
  csMenuEvents = 1u << 16,
};
using TControlStyle = uint32_t;

// Mouse cursors.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// Event types of the controls.
using TKeyEvent = Event<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = Event<void(TObject* Sender, char& Key)>;
using TMouseEvent = Event<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = Event<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragDropEvent = Event<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent =
    Event<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TEndDragEvent = Event<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = Event<void(TObject* Sender, TObject*& DragObject)>;
using TWndMethod = Event<void(TMessage& Message)>;

class TControl : public TComponent {
  KV_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Parent control. Setting it moves the control into the parent's lists.
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // Bounds, relative to the parent's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // The client area: the whole control unless a descendant keeps a border.
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  virtual void SetClientWidth(int v) { SetWidth(v + width_ - ClientWidth()); }
  virtual void SetClientHeight(int v) { SetHeight(v + height_ - ClientHeight()); }
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);

  // Visible is the control's own flag; Showing is true when it and all its
  // parents are visible (a form: when it is visible).
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  // The control's text, published as Caption or as Text by each class.
  const AnsiString& Caption() const { return text_; }
  void SetCaption(const AnsiString& s) { SetText(s); }
  virtual AnsiString Text() const { return text_; }
  virtual void SetText(const AnsiString& s);

  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& s);
  bool ShowHint() const;  // the parent's when ParentShowHint
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);

  // The control's font; with ParentFont it follows the parent's font, and
  // setting any of its values clears ParentFont.
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  void SetFont(const TFont* f) { font_.Assign(*f); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);

  TColor Color() const { return color_; }
  void SetColor(TColor c);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode m) { dragMode_ = m; }
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor c) { dragCursor_ = c; }
  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle s) { controlStyle_ = s; }

  // Messages: Perform runs the WindowProc at once; WindowProc starts as
  // WndProc and may be replaced to watch a control's messages.
  LRESULT Perform(uint32_t msg, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual void WndProc(TMessage& message);
  TWndMethod WindowProc;

  // User actions: the click as a mouse click or a program makes it.
  virtual void Click();
  virtual void DblClick();
  // A person clicked the control (mouse, space key or accelerator): Click for
  // most controls; a check box toggles, a radio button checks itself.
  virtual void UserClick() { Click(); }
  // Painting: headless controls count the requests. Paint runs on WM_PAINT
  // (onto the control's own offscreen canvas) and on PaintTo (onto any canvas).
  virtual void Invalidate();
  void PaintTo(TCanvas& canvas);
  void Repaint() { Invalidate(); }
  void Update() {}
  int InvalidateCount() const { return invalidateCount_; }
  void BringToFront();
  void SendToBack();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;

 protected:
  // Tells the widget set that a property changed.
  void Changed(const char* property);
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  // Called when Showing changes (a page coming to the front, a form shown).
  virtual void ShowingChanged() {}
  // Called after the control's size changed; fires OnResize.
  virtual void Resize();
  // Draws the control (self-painted controls override it).
  virtual void Paint() {}
  // The canvas Paint draws on: the one PaintTo was given, else an offscreen
  // one of the control's size.
  TCanvas& PaintCanvas();
  bool Loading() const;

 private:
  friend class TWinControl;
  friend class TCustomForm;
  void UpdateShowing();
  void FontChanged();
  void FollowParentFont();
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  bool showing_ = false;
  AnsiString text_;
  AnsiString hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TFont font_;
  bool parentFont_ = true;
  bool followingParentFont_ = false;
  TCanvas* painting_ = nullptr;
  std::unique_ptr<TBitmap> surface_;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TCursor cursor_ = crDefault;
  TPopupMenu* popupMenu_ = nullptr;
  int helpContext_ = 0;
  TDragMode dragMode_ = dmManual;
  TCursor dragCursor_ = crDrag;
  TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  bool mouseDown_ = false;
  int invalidateCount_ = 0;
};

// A control that can hold the focus and contain other controls. It gets an
// integer window handle on demand.
class TWinControl : public TControl {
  KV_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;
  void BeforeDestruction() override;

  // Child controls, in z-order (the order they were added).
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int i) const { return controls_.at(i); }
  bool ContainsControl(const TControl* c) const;  // c is this control or lies inside it
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

  // Window handle, allocated on demand.
  HWND Handle();
  bool HandleAllocated() const { return handle_ != 0; }
  // Runs the window procedure for a delivered message, passing an exception
  // of the handler to Application->HandleException.
  void MainWndProc(TMessage& message);

  // Tab order among the windowed children of the parent.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  // The windowed controls inside this one in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The next control after `current` that can take the focus (and has
  // TabStop when checkTabStop; a direct child when checkParent); wraps.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  void SelectFirst();

  // Focus.
  virtual bool CanFocus() const;
  virtual void SetFocus();
  bool Focused() const;
  // The keys this control handles itself instead of the form (DLGC_* bits).
  virtual int DialogCodes() const { return 0; }

  // The input-method editor a control asks for (published by the text controls).
  const AnsiString& ImeName() const { return imeName_; }
  void SetImeName(const AnsiString& s) { imeName_ = s; }

  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool v) { parentCtl3D_ = v; }

  // Alignment of the children.
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();
  void Realign();
  // The area the aligned children share (the client area less borders).
  virtual TRect AlignRect() const { return ClientRect(); }

  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  void WndProc(TMessage& message) override;

 protected:
  virtual void DoEnter() { OnEnter.Fire(this); }
  virtual void DoExit() { OnExit.Fire(this); }
  virtual void KeyDown(Word& key, TShiftState shift) { OnKeyDown.Fire(this, key, shift); }
  virtual void KeyUp(Word& key, TShiftState shift) { OnKeyUp.Fire(this, key, shift); }
  virtual void KeyPress(char& key) { OnKeyPress.Fire(this, key); }
  // What the control itself does with a key or character nobody consumed
  // (an edit inserts the character).
  virtual void DefaultKeyDown(Word& key, TShiftState shift) {}
  virtual void DefaultChar(char& key) {}
  virtual void AlignControls(TRect& rect);
  void Loaded() override;
  // Native controls (buttons, edits, lists) take the focus when clicked.
  bool focusOnClick_ = false;

 private:
  friend class TControl;
  friend class TCustomForm;
  void HandleKeyDown(TMessage& message);
  void HandleChar(TMessage& message);
  void HandleKeyUp(TMessage& message);
  void FixupTabList();
  std::vector<TControl*> controls_;    // all children, z-order
  std::vector<TWinControl*> tabList_;  // windowed children, tab order
  HWND handle_ = 0;
  bool tabStop_ = false;
  int wantedTabOrder_ = -1;  // set while loading, applied by the parent's Loaded
  AnsiString imeName_;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  int alignDisabled_ = 0;
  bool aligning_ = false;
};

// A control without a window of its own (labels, speed buttons, splitters).
class TGraphicControl : public TControl {
  KV_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
  TCanvas& Canvas() { return PaintCanvas(); }
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl {
  KV_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* owner) : TWinControl(owner) {}
  TCanvas& Canvas() { return PaintCanvas(); }
};

// The form a control lies on (nullptr when it lies on none).
TCustomForm* GetParentForm(const TControl* control);
// The form, raising EInvalidOperation when the control lies on none.
TCustomForm* ValidParentForm(const TControl* control);
// True when ch (any case) follows a single "&" in caption.
bool IsAccel(char ch, const AnsiString& caption);
