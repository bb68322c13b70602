// Data-aware edits of the plug-in's own control set. TKvDBEdit carries its
// caption label ("EditLabel") and keeps it beside itself, LabelSpacing pixels
// away on the side LabelPosition names; the label follows the edit's bounds,
// parent, Enabled and Visible. TKvBtnDBEdit adds a square lookup button
// ("F2Button") ButtonSpacing pixels right of the edit: its click runs OnDialog
// when that is assigned, else asks the form for the edit's lookup window
// (WM_OPENWIN).
#pragma once

#include "platform/forms/dbctrls.h"

class TGSpeedButton;

enum TLabelPosition : uint8_t { lpAbove, lpBelow, lpLeft, lpRight };

class TKvDBEdit : public TDBEdit {
  KV_CLASS(TKvDBEdit, TDBEdit)
 public:
  explicit TKvDBEdit(TComponent* owner);
  // The caption label's text; "" without a label.
  AnsiString GetCaption() const;
  void SetCaption(const AnsiString& text);
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition p);
  // Negative spacings are ignored.
  int LabelSpacing() const { return labelSpacing_; }
  void SetLabelSpacing(int s);
  // In design mode, a field with a label gives the label its display label.
  void SetDataField(const AnsiString& name) override;
  // The caption label; nullptr once it has been freed.
  TLabel* EditLabel() const { return label_; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;
  void WndProc(TMessage& m) override;

 protected:
  void Notification(TComponent* c, TOperation op) override;
  // The label fits its caption once the form is read, and takes its place.
  void Loaded() override;
  // Places the label beside the edit.
  void PlaceLabel();
  // A part beside the edit (label, button) takes the edit's parent, or its
  // Enabled and Visible after the message that changed them.
  void FollowParent(TControl* part);
  void FollowState(TControl* part, const TMessage& m);

 private:
  TLabel* label_ = nullptr;
  TLabelPosition labelPosition_ = lpLeft;
  int labelSpacing_ = 4;
};

class TKvBtnDBEdit : public TKvDBEdit {
  KV_CLASS(TKvBtnDBEdit, TKvDBEdit)
 public:
  explicit TKvBtnDBEdit(TComponent* owner);
  int ButtonSpacing() const { return buttonSpacing_; }
  void SetButtonSpacing(int s);
  int GlyphIndex() const { return glyphIndex_; }
  void SetGlyphIndex(int n);
  AnsiString ButtonHint() const;
  void SetButtonHint(const AnsiString& hint);
  // The lookup button; nullptr once it has been freed.
  TGSpeedButton* F2Button() const { return button_; }
  // Square, ButtonSpacing pixels right of the edit.
  void AlignButton();
  void ButtonClick(TObject* Sender);

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;
  void WndProc(TMessage& m) override;

  // Replaces the lookup request when assigned; Sender is the edit.
  TNotifyEvent OnDialog;

 protected:
  void Notification(TComponent* c, TOperation op) override;

 private:
  TGSpeedButton* button_ = nullptr;
  int buttonSpacing_ = 2;
  int glyphIndex_ = 8;
};

// The caption label's text of a labelled edit (TKvDBEdit and its
// descendants); "" for an edit without a label and for any other component.
AnsiString GetLabelledEditCaption(const TComponent* c);
