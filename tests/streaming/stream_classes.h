// Small component classes for the streaming tests: a form-like root that reads
// its resources when created, a control-like box with a parent, a non-visual
// component, a font-like sub-object, a bitmap-like object with binary data and
// a collection of columns.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/component_stream.h"

class TStreamFont : public TPersistent {
  KV_CLASS(TStreamFont, TPersistent)
 public:
  AnsiString Name;
  int Height = -12;
  int Color = int32_t(0x80000008);  // clWindowText
  int Charset = 1;  // DEFAULT_CHARSET
  int64_t Style = 0;
};

// Holds bytes it stores as the binary property "Data".
class TStreamBitmap : public TPersistent {
  KV_CLASS(TStreamBitmap, TPersistent)
 public:
  std::string Bytes;
  void DefineProperties(TFiler& filer) override;
};

class TStreamColumn : public TCollectionItem {
  KV_CLASS(TStreamColumn, TCollectionItem)
 public:
  AnsiString Caption;
  int Width = 64;
  TComponent* Link = nullptr;
};

// A control: it has a parent (the form or another box) and nests in it.
class TBox : public TComponent {
  KV_CLASS(TBox, TComponent)
 public:
  explicit TBox(TComponent* owner);
  ~TBox() override;

  AnsiString Caption() const { return caption_; }
  void SetCaption(const AnsiString& s);
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Align = 0;
  int64_t Anchors = 3;  // [akLeft, akTop]
  bool Visible = true;
  double Ratio = 0;
  Variant Data;
  TStreamFont* Font;
  TStreamBitmap* Glyph;
  TStringList Lines;
  TCollection* Columns;
  TBox* FocusControl = nullptr;
  TNotifyEvent OnClick;
  int Count() const { return 7; }  // read-only

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return parent_; }
  void SetParentComponent(TComponent* p) override { parent_ = p; }
  std::vector<TComponent*> GetChildren(TComponent* root) const override;
  void Loaded() override;

  int loadedCalls = 0;
  bool focusSetWhenLoaded = false;
  bool captionSetWhileLoading = false;

 private:
  AnsiString caption_;
  TComponent* parent_ = nullptr;
};

// A non-visual component: it sits on the form without a parent.
class TTicker : public TComponent {
  KV_CLASS(TTicker, TComponent)
 public:
  using TComponent::TComponent;
  int Interval = 1000;
  bool Enabled = true;
  TNotifyEvent OnTimer;
};

// A root: nests its boxes and holds the published methods events bind to.
class TBareRoot : public TComponent {
  KV_CLASS(TBareRoot, TComponent)
 public:
  explicit TBareRoot(TComponent* owner);
  ~TBareRoot() override;
  std::vector<TComponent*> GetChildren(TComponent* root) const override;

  AnsiString Caption;
  int Width = 0, Height = 0, Color = 0;
  TStreamFont* Font;
  TNotifyEvent OnCreate;
  Event<void(TObject*, int)> OnResize;
  TBox* Box1 = nullptr;  // a published field for a box that a text creates

  void FormCreate(TObject*) { ++created; }
  void ButtonClick(TObject* sender) { clickedBy = sender; }
  void TimerTick(TObject*) {}
  void FormResize(TObject*, int) {}

  int created = 0;
  TObject* clickedBy = nullptr;
};

// A form-like root that reads the resources of its class chain when created.
class TStreamForm : public TBareRoot {
  KV_CLASS(TStreamForm, TBareRoot)
 public:
  using TBareRoot::TBareRoot;
  void AfterConstruction() override;

  TBox* Panel1 = nullptr;
  TBox* Button1 = nullptr;
  TTicker* Timer1 = nullptr;
};

// Derived from it with an "inherited" resource of its own.
class TStreamChildForm : public TStreamForm {
  KV_CLASS(TStreamChildForm, TStreamForm)
 public:
  using TStreamForm::TStreamForm;
  TBox* Edit1 = nullptr;
  void ChildClick(TObject* sender) { childClickedBy = sender; }
  TObject* childClickedBy = nullptr;
};

// A form whose own resource does not read.
class TBrokenForm : public TStreamForm {
  KV_CLASS(TBrokenForm, TStreamForm)
 public:
  using TStreamForm::TStreamForm;
};

// Frees a root at the end of a test.
struct FreeLater {
  TComponent* c;
  ~FreeLater() {
    if (c) c->Free();
  }
};
