// A shown form for the control tests, measured with fixed text metrics (8
// pixels a character, 13 a line). It records the lookup requests it gets and
// the message boxes the controls show.
#pragma once

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/extctrls.h"
#include "platform/forms/scripted_driver.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/text_metrics.h"
#include "ui/controls/open_win.h"

inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << "," << r.Top << " " << r.Width() << "x" << r.Height() << ")";
}

class TControlsHostForm : public TForm {
  KV_CLASS(TControlsHostForm, TForm)
 public:
  using TForm::TForm;
  std::vector<TControl*> lookups;
  std::vector<AnsiString> events;  // "OnClick", "WM_OPENWIN <name>" in the order they came
  void WndProc(TMessage& m) override;
  void Clicked(TObject* sender);
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A control of the form, named, on `parent` (the form itself by default).
  template <class T>
  T* Add(const char* name, TWinControl* parent = nullptr) {
    auto* c = Create<T>(form);
    c->SetName(name);
    c->SetParent(parent ? parent : form);
    return c;
  }
  // The texts of the message boxes shown so far.
  std::vector<AnsiString> Messages() const;
  TScopedTextMetrics metrics{8, 13};
  TScriptedDriver driver;
  TControlsHostForm* form = nullptr;
};

// Records what a control draws.
struct TRecordedPaint {
  TMetafile picture;
  explicit TRecordedPaint(TControl* c) : picture(c->Width(), c->Height()) {
    TMetafileCanvas canvas(picture);
    c->PaintTo(canvas);
  }
  template <class Op>
  std::vector<Op> All() const {
    std::vector<Op> out;
    for (const auto& op : picture.Ops())
      if (auto* o = std::get_if<Op>(&op)) out.push_back(*o);
    return out;
  }
};
