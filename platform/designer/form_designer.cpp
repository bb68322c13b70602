/*
 * Changes the designed form on behalf of the user, starting from one ordered list of raw component
 * pointers, the selection. SelectedControls narrows that list to controls the form owns, so the
 * form may be selected but is left alone by moving, sizing and ordering. Align and Size work on
 * one direction at a time, with a flag choosing Left and Width or Top and Height. The owning
 * designer supplies the permissions for drags, the delete event and the watching that tells which
 * pointers still stand for living components.
 */
#include "platform/designer/form_designer.h"

#include <algorithm>

#include "platform/designer/dream_designer.h"
#include "platform/forms/controls.h"

const TEnumInfo kDesignAlignInfo{
    "TDesignAlign", {"daNoChange", "daLeftTop", "daCenters", "daRightBottom", "daSpaceEqually", "daCenterInParent"}};
const TEnumInfo kDesignSizeInfo{"TDesignSize", {"szNoChange", "szShrinkToSmallest", "szGrowToLargest", "szSetTo"}};

namespace {

// Rounds to the nearest grid line, halves going up. Integer division cuts toward zero, so a
// negative v is shifted first to make down the line at or below it: with a grid of 8, 12 gives
// down 8 and the result 16, while -5 gives down -8 and the result -8. A grid of 1 or less returns
// v unchanged, which also keeps zero out of the division.
int RoundToGrid(int v, int grid) {
  if (grid <= 1) return v;
  int down = (v >= 0 ? v : v - grid + 1) / grid * grid;
  return v - down >= (grid + 1) / 2 ? down + grid : down;
}

// Where a control stands in one direction: its start and its extent.
struct Span {
  int start, extent;
};
Span SpanOf(const TControl* c, bool horizontal) {
  return horizontal ? Span{c->Left(), c->Width()} : Span{c->Top(), c->Height()};
}
void SetStart(TControl* c, bool horizontal, int v) { horizontal ? c->SetLeft(v) : c->SetTop(v); }
void SetExtent(TControl* c, bool horizontal, int v) { horizontal ? c->SetWidth(v) : c->SetHeight(v); }
int ParentExtent(const TControl* c, bool horizontal) {
  const TWinControl* p = c->Parent();
  if (!p) return 0;
  return horizontal ? p->ClientWidth() : p->ClientHeight();
}

void Align(const std::vector<TControl*>& controls, TDesignAlign how, bool horizontal) {
  if (controls.empty() || how == daNoChange) return;
  // Read once, before any control moves, because the reference is itself among the controls being
  // set.
  const Span ref = SpanOf(controls.front(), horizontal);
  switch (how) {
    case daLeftTop:
      for (TControl* c : controls) SetStart(c, horizontal, ref.start);
      break;
    case daCenters:
      // Each half is cut to a whole number separately, so the reference lands exactly where it
      // was. With start 10 and extent 50 the centre is 35, and a control of extent 20 starts at
      // 25.
      for (TControl* c : controls)
        SetStart(c, horizontal, ref.start + ref.extent / 2 - SpanOf(c, horizontal).extent / 2);
      break;
    case daRightBottom:
      for (TControl* c : controls) SetStart(c, horizontal, ref.start + ref.extent - SpanOf(c, horizontal).extent);
      break;
    case daCenterInParent:
      for (TControl* c : controls)
        SetStart(c, horizontal, (ParentExtent(c, horizontal) - SpanOf(c, horizontal).extent) / 2);
      break;
    case daSpaceEqually: {
      // The starts are spaced evenly, not the gaps between controls. The two outermost starts stay
      // fixed, so with fewer than three controls there is nothing to move.
      if (controls.size() < 3) return;
      std::vector<TControl*> byStart = controls;
      std::stable_sort(byStart.begin(), byStart.end(), [horizontal](TControl* a, TControl* b) {
        return SpanOf(a, horizontal).start < SpanOf(b, horizontal).start;
      });
      const int first = SpanOf(byStart.front(), horizontal).start;
      const int last = SpanOf(byStart.back(), horizontal).start;
      const int steps = static_cast<int>(byStart.size()) - 1;
      // Multiplying before dividing keeps rounding errors from adding up: four controls between 0
      // and 100 start at 0, 33, 66 and 100.
      for (int i = 1; i < steps; ++i)
        SetStart(byStart[static_cast<size_t>(i)], horizontal, first + (last - first) * i / steps);
      break;
    }
    case daNoChange:
      break;
  }
}

void Size(const std::vector<TControl*>& controls, TDesignSize how, int value, bool horizontal) {
  if (controls.empty() || how == szNoChange) return;
  int target = value;
  if (how != szSetTo) {
    target = SpanOf(controls.front(), horizontal).extent;
    for (TControl* c : controls) {
      int e = SpanOf(c, horizontal).extent;
      target = how == szShrinkToSmallest ? std::min(target, e) : std::max(target, e);
    }
  }
  // A target below 1, such as szSetTo with 0, leaves the sizes as they are.
  if (target < 1) return;
  for (TControl* c : controls) SetExtent(c, horizontal, target);
}

}  // namespace

TWinControl* TDCFormDesigner::Form() const { return dynamic_cast<TWinControl*>(designer_.Owner()); }

// Direct ownership decides: a component owned by another component on the form does not count, nor
// does nullptr.
bool TDCFormDesigner::Designed(const TComponent* c) const {
  TComponent* form = designer_.Owner();
  return c && form && c != form && c->Owner() == form;
}

// The old selection goes first, so it stays empty when AddToSelection refuses c.
void TDCFormDesigner::SelectComponent(TComponent* c) {
  ClearSelection();
  if (c) AddToSelection(c);
}

void TDCFormDesigner::AddToSelection(TComponent* c) {
  // Selecting a component again keeps its earlier place, which matters because the first control
  // is the reference for Align.
  if (!c || IsSelected(c)) return;
  if (!Designed(c) && c != designer_.Owner())
    throw EInvalidOperation("Component " + c->Name() + " does not belong to the designed form");
  selection_.push_back(c);
  // Watching outlasts the selection: DeleteSelectedComponents empties the list and still asks
  // about its components.
  designer_.Watch(c);
}

void TDCFormDesigner::ClearSelection() { selection_.clear(); }

bool TDCFormDesigner::IsSelected(const TComponent* c) const {
  return std::find(selection_.begin(), selection_.end(), c) != selection_.end();
}

void TDCFormDesigner::Forget(const TComponent* c) { std::erase(selection_, c); }

// Builds a fresh list in selection order, so callers do not loop over selection_ itself while they
// change controls.
std::vector<TControl*> TDCFormDesigner::SelectedControls() const {
  std::vector<TControl*> out;
  for (TComponent* c : selection_)
    if (auto* control = dynamic_cast<TControl*>(c); control && Designed(c)) out.push_back(control);
  return out;
}

bool TDCFormDesigner::MoveSelected(int dx, int dy) {
  if (!designer_.Allows(atMove)) return false;
  for (TControl* c : SelectedControls()) c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  return true;
}

bool TDCFormDesigner::ResizeSelected(int dw, int dh) {
  if (!designer_.Allows(atResize)) return false;
  // A width of 5 with dw -20 would come to -15 and becomes 1; the top-left corner stays put.
  for (TControl* c : SelectedControls())
    c->SetBounds(c->Left(), c->Top(), std::max(1, c->Width() + dw), std::max(1, c->Height() + dh));
  return true;
}

void TDCFormDesigner::AlignToGrid() {
  for (TControl* c : SelectedControls())
    c->SetBounds(RoundToGrid(c->Left(), GridSize), RoundToGrid(c->Top(), GridSize), c->Width(), c->Height());
}

void TDCFormDesigner::BringToFront() {
  for (TControl* c : SelectedControls()) c->BringToFront();
}

void TDCFormDesigner::SendToBack() {
  std::vector<TControl*> controls = SelectedControls();
  // Behind the others, in the order they were selected.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) (*it)->SendToBack();
}

void TDCFormDesigner::AlignSelected(TDesignAlign horizontal, TDesignAlign vertical) {
  std::vector<TControl*> controls = SelectedControls();
  Align(controls, horizontal, true);
  Align(controls, vertical, false);
}

void TDCFormDesigner::SizeSelected(TDesignSize widthChange, int width, TDesignSize heightChange, int height) {
  std::vector<TControl*> controls = SelectedControls();
  Size(controls, widthChange, width, true);
  Size(controls, heightChange, height, false);
}

void TDCFormDesigner::ScaleSelected(int percent, bool horizontal, bool vertical) {
  if (percent < 1) return;
  // The product is taken in 64 bits so that a large coordinate does not overflow before the
  // division. The result is cut toward zero: 33 at 50 percent gives 16.
  auto scale = [percent](int v) { return static_cast<int>(static_cast<int64_t>(v) * percent / 100); };
  for (TControl* c : SelectedControls()) {
    TRect r = c->BoundsRect();
    // The width is scaled by itself, not as the difference of two scaled edges, so controls of
    // equal width stay equal wherever they stand.
    int left = horizontal ? scale(r.Left) : r.Left, width = horizontal ? std::max(1, scale(r.Width())) : r.Width();
    int top = vertical ? scale(r.Top) : r.Top, height = vertical ? std::max(1, scale(r.Height())) : r.Height();
    c->SetBounds(left, top, width, height);
  }
}

void TDCFormDesigner::DeleteSelectedComponents() {
  std::vector<TComponent*> doomed;
  for (TComponent* c : selection_)
    if (Designed(c)) doomed.push_back(c);
  // Emptied before the first event, so handlers do not meet a selection of components about to go;
  // doomed carries the work list. A selected form drops out of the selection here without being
  // freed.
  selection_.clear();
  for (TComponent* c : doomed) {
    // A component freed with one deleted before it (a control on a deleted band) is gone already.
    if (!designer_.Watching(c)) continue;
    designer_.OnDeleteComponent.Fire(&designer_, c);
    // The handler may have freed the component itself, so it is checked again.
    if (designer_.Watching(c)) c->Free();
  }
}

TComponent* TDCFormDesigner::CreateComponent(TClass cls, TComponent* parent, int left, int top, int width, int height) {
  TComponent* form = designer_.Owner();
  if (!form) throw EInvalidOperation("The designer has no form");
  if (!cls || !cls->createComponent) throw EInvalidOperation("No component class to create");
  TComponent* c = cls->Create(form);
  try {
    AnsiString base =
        cls->name.size() > 1 && (cls->name[0] == 'T' || cls->name[0] == 't') ? cls->name.substr(1) : cls->name;
    // The first free number from 1 is taken: with Label1 and Label3 on the form, a new TLabel
    // becomes Label2.
    for (int n = 1;; ++n) {
      AnsiString name = base + rtl::IntToStr(n);
      if (!form->FindComponent(name)) {
        c->SetName(name);
        break;
      }
    }
    c->SetParentComponent(parent ? parent : form);
    if (auto* control = dynamic_cast<TControl*>(c)) control->SetBounds(left, top, width, height);
  } catch (...) {
    // The form already owns the component, so a failed step must free it or it would stay there
    // half set up. The former selection survives, since selecting comes after the try.
    c->Free();
    throw;
  }
  SelectComponent(c);
  return c;
}
