/*
 * Builds three modal dialogs in code and reads the user's answers back into the caller's
 * variables. A shared base form stacks controls downwards with a running top position, and its Run
 * adds the buttons, sizes the form and shows it. Each public function creates its dialog through
 * DialogOwner, fills in the current values, runs it, and writes the parameters only after every
 * check has passed.
 */
#include "platform/designer/designer_dialogs.h"

#include "platform/forms/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/forms/stdctrls.h"

namespace {

// A dialog form of the designer, built in code: its controls stacked from the top.
class TDesignerDialog : public TForm {
  KV_CLASS(TDesignerDialog, TForm)
 public:
  explicit TDesignerDialog(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // Leaves a margin of 8 on both sides of the controls, which are 244 wide: 8 + 244 + 8 = 260.
    SetClientWidth(260);
  }

  TRadioGroup* AddChoice(const char* name, const char* caption, std::initializer_list<const char*> texts, int chosen) {
    // Allows 24 pixels per item and 24 more for the group itself, so six items give a height of
    // 168.
    auto* group = Place(::Create<TRadioGroup>(this), name, 24 * static_cast<int>(texts.size()) + 24);
    group->SetCaption(caption);
    for (const char* t : texts) group->Items()->Add(t);
    // An index outside the list selects the first item, so a group with items starts with a choice
    // made.
    group->SetItemIndex(chosen >= 0 && chosen < static_cast<int>(texts.size()) ? chosen : 0);
    return group;
  }
  TEdit* AddEdit(const char* name, const AnsiString& text) {
    auto* edit = Place(::Create<TEdit>(this), name, 21);
    edit->SetText(text);
    return edit;
  }
  TCheckBox* AddCheck(const char* name, const char* caption, bool checked) {
    auto* check = Place(::Create<TCheckBox>(this), name, 17);
    check->SetCaption(caption);
    check->SetChecked(checked);
    return check;
  }
  // OK and Cancel; true when the dialog was confirmed.
  bool Run() {
    // AddButton does not move next_, so both buttons share one row below the last control. The
    // form then ends 8 pixels under them: 25 for the button plus 8 makes the 33.
    AddButton("OK", mrOk, 88);
    AddButton("Cancel", mrCancel, 172);
    SetClientHeight(next_ + 33);
    return ShowModal() == mrOk;
  }

 private:
  template <class C>
  C* Place(C* c, const char* name, int height) {
    c->SetName(name);
    c->SetParent(this);
    c->SetBounds(8, next_, 244, height);
    // Moves the top for the next control past this one and a gap of 8. In the alignment dialog the
    // groups of height 168 land at 8 and 184, and the buttons at 360.
    next_ += height + 8;
    return c;
  }
  void AddButton(const char* name, TModalResult result, int left) {
    auto* b = ::Create<TButton>(this);
    b->SetName(name);
    b->SetParent(this);
    b->SetCaption(name);
    b->SetModalResult(result);
    b->SetDefault(result == mrOk);
    b->SetCancel(result == mrCancel);
    b->SetBounds(left, next_, 80, 25);
  }
  int next_ = 8;
};

class TDesignAlignDialog : public TDesignerDialog {
  KV_CLASS(TDesignAlignDialog, TDesignerDialog)
 public:
  using TDesignerDialog::TDesignerDialog;
};
class TDesignSizeDialog : public TDesignerDialog {
  KV_CLASS(TDesignSizeDialog, TDesignerDialog)
 public:
  using TDesignerDialog::TDesignerDialog;
};
class TDesignScaleDialog : public TDesignerDialog {
  KV_CLASS(TDesignScaleDialog, TDesignerDialog)
 public:
  using TDesignerDialog::TDesignerDialog;
};

// Frees the dialog unless its modal loop freed it already.
template <class T>
struct DialogOwner {
  // Must be declared before handle, whose initialiser uses it.
  T* form = ::Create<T>(nullptr);
  // Recorded up front because a handle can still be tested after the form is gone, when touching
  // form itself would not be valid.
  HWND handle = form->Handle();
  ~DialogOwner() {
    if (IsWindow(handle)) form->Free();
  }
};

// Accepts surrounding blanks and both limits themselves. The value is compared in 64 bits before
// it is narrowed, and out is left alone on failure.
bool ReadNumber(const TEdit* edit, int low, int high, int& out) {
  int64_t v = 0;
  if (!rtl::TryStrToInt64(rtl::Trim(edit->Text()), v) || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

KV_REGISTER_CLASS(TDesignerDialog) {}
KV_REGISTER_CLASS(TDesignAlignDialog) {}
KV_REGISTER_CLASS(TDesignSizeDialog) {}
KV_REGISTER_CLASS(TDesignScaleDialog) {}

bool AlignWasChanged(TDesignAlign& Horizontal, TDesignAlign& Vertical) {
  DialogOwner<TDesignAlignDialog> d;
  d.form->SetCaption("Alignment");
  auto* h = d.form->AddChoice(
      "Horizontal", "Horizontal",
      {"No change", "Left sides", "Centers", "Right sides", "Space equally", "Center in window"}, Horizontal);
  auto* v =
      d.form->AddChoice("Vertical", "Vertical",
                        {"No change", "Tops", "Centers", "Bottoms", "Space equally", "Center in window"}, Vertical);
  // The radio groups belong to the form, so they may be read only while its window still exists,
  // even after OK.
  if (!d.form->Run() || !IsWindow(d.handle)) return false;
  // An item index of -1, meaning nothing is selected, becomes 0, the "No change" item.
  Horizontal = static_cast<TDesignAlign>(std::max(0, h->ItemIndex()));
  Vertical = static_cast<TDesignAlign>(std::max(0, v->ItemIndex()));
  return true;
}

bool SizeWasChanged(TDesignSize& WidthChange, int& Width, TDesignSize& HeightChange, int& Height) {
  DialogOwner<TDesignSizeDialog> d;
  d.form->SetCaption("Size");
  auto* wc = d.form->AddChoice("WidthChange", "Width", {"No change", "Shrink to smallest", "Grow to largest", "Width:"},
                               WidthChange);
  auto* wv = d.form->AddEdit("WidthValue", rtl::IntToStr(Width));
  auto* hc = d.form->AddChoice("HeightChange", "Height",
                               {"No change", "Shrink to smallest", "Grow to largest", "Height:"}, HeightChange);
  auto* hv = d.form->AddEdit("HeightValue", rtl::IntToStr(Height));
  if (!d.form->Run() || !IsWindow(d.handle)) return false;
  auto w = static_cast<TDesignSize>(std::max(0, wc->ItemIndex()));
  auto h = static_cast<TDesignSize>(std::max(0, hc->ItemIndex()));
  // Working copies let both numbers be checked before any parameter is written, so a bad height
  // does not leave a changed width behind.
  int width = Width, height = Height;
  // The edit is read only when its group stands on szSetTo. Otherwise its text is ignored, even if
  // it is no number, and the old width is handed back.
  if (w == szSetTo && !ReadNumber(wv, 1, 32767, width)) return false;
  if (h == szSetTo && !ReadNumber(hv, 1, 32767, height)) return false;
  WidthChange = w;
  HeightChange = h;
  Width = width;
  Height = height;
  return true;
}

bool ReadScaleFactor(int& Percent, bool& Horizontal, bool& Vertical) {
  DialogOwner<TDesignScaleDialog> d;
  d.form->SetCaption("Scale");
  auto* percent = d.form->AddEdit("Percent", rtl::IntToStr(Percent));
  auto* h = d.form->AddCheck("Horizontal", "Horizontal", Horizontal);
  auto* v = d.form->AddCheck("Vertical", "Vertical", Vertical);
  if (!d.form->Run() || !IsWindow(d.handle)) return false;
  int p = 0;
  // Both ends count, so 25 and 400 pass while 24 makes the function return false. Leaving both
  // check boxes clear is not refused here.
  if (!ReadNumber(percent, 25, 400, p)) return false;
  Percent = p;
  Horizontal = h->Checked();
  Vertical = v->Checked();
  return true;
}
