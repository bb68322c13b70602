// The selection panel's children report their clicks, mouse, drag and key
// events as the panel's own events (each only when the panel's is assigned).
// The two edits and ValueList appear as themselves; the other children as the
// panel, with their points converted to the panel's client coordinates.
#include "ui/controls/select_panel.h"

namespace {
// Takes the event's signature from the method pointer, so a handler whose parameters do not fit
// the event fails to compile. For ChildClick it yields an Event<void(TObject*)> bound to p.
template <auto M>
auto Bind(TSelectPanel* p) {
  using Sig = typename kv::MemberSig<decltype(M)>::Sig;
  return Event<Sig>::template Of<M>(p);
}
}  // namespace

// Needs every child to exist, so the constructor calls it after CreateChildren.
void TSelectPanel::WireChildEvents() {
  ChoiceCheck->OnClick = Bind<&TSelectPanel::ChoiceCheckClick>(this);
  for (TF2Button* b : {BeginF2Button, FinalF2Button, ListF2Button}) b->OnClick = Bind<&TSelectPanel::F2ButtonClick>(this);
  DeleteButton->OnClick = Bind<&TSelectPanel::DeleteButtonClick>(this);
  ClearButton->OnClick = Bind<&TSelectPanel::ClearButtonClick>(this);
  ValueList->OnColumnClick = Bind<&TSelectPanel::ListColumnClick>(this);
  ValueList->OnCompare = Bind<&TSelectPanel::ListCompare>(this);
  ValueList->OnSelectItem = Bind<&TSelectPanel::ListSelectItem>(this);
  ValueList->OnChange = Bind<&TSelectPanel::ListChange>(this);
  ValueList->OnChanging = Bind<&TSelectPanel::ListChanging>(this);

  // ChoiceCheck and the buttons are left out because their OnClick already holds the panel's own
  // handlers, which this loop would overwrite. ChoiceCheck joins for the double click alone,
  // below.
  TControl* clickers[] = {RangePanel, ListPanel, BeginLabel, FinalLabel, BeginEdit, FinalEdit, ValueList};
  for (TControl* c : clickers) c->OnClick = Bind<&TSelectPanel::ChildClick>(this);
  for (TControl* c : clickers) c->OnDblClick = Bind<&TSelectPanel::ChildDblClick>(this);
  ChoiceCheck->OnDblClick = Bind<&TSelectPanel::ChildDblClick>(this);

  TControl* all[] = {ChoiceCheck, RangePanel, BeginLabel,   FinalLabel,  BeginEdit,    FinalEdit, BeginF2Button,
                     FinalF2Button, ListPanel, ListF2Button, DeleteButton, ClearButton, ValueList};
  for (TControl* c : all) {
    c->OnMouseDown = Bind<&TSelectPanel::ChildMouseDown>(this);
    c->OnMouseUp = Bind<&TSelectPanel::ChildMouseUp>(this);
    c->OnMouseMove = Bind<&TSelectPanel::ChildMouseMove>(this);
  }

  // The five buttons take no part in dragging.
  TControl* draggers[] = {ChoiceCheck, RangePanel, ListPanel, BeginLabel, FinalLabel, BeginEdit, FinalEdit, ValueList};
  for (TControl* c : draggers) {
    c->OnDragDrop = Bind<&TSelectPanel::ChildDragDrop>(this);
    c->OnDragOver = Bind<&TSelectPanel::ChildDragOver>(this);
    c->OnEndDrag = Bind<&TSelectPanel::ChildEndDrag>(this);
    c->OnStartDrag = Bind<&TSelectPanel::ChildStartDrag>(this);
  }

  TWinControl* typers[] = {ChoiceCheck, BeginEdit, FinalEdit, ValueList};
  for (TWinControl* c : typers) {
    c->OnKeyDown = Bind<&TSelectPanel::ChildKeyDown>(this);
    c->OnKeyUp = Bind<&TSelectPanel::ChildKeyUp>(this);
    c->OnKeyPress = Bind<&TSelectPanel::ChildKeyPress>(this);
  }
}

// The const_cast is needed because events take a plain TObject*, while this method is const.
TObject* TSelectPanel::ForwardSender(TObject* child) const {
  if (child == BeginEdit || child == FinalEdit || child == ValueList) return child;
  return const_cast<TSelectPanel*>(this);
}

// Goes by way of the screen because most children sit inside RangePanel or ListPanel, so their own
// Left and Top are not enough. With RangePanel at (2, 15) and BeginLabel at (2, 1) in it, point
// (5, 4) of the label becomes (9, 20). A sender that is no control keeps its point.
TPoint TSelectPanel::ToPanel(TObject* child, int x, int y) const {
  auto* c = dynamic_cast<TControl*>(child);
  if (!c) return {x, y};
  return ScreenToClient(c->ClientToScreen({x, y}));
}

void TSelectPanel::ChildClick(TObject* Sender) { OnClick.Fire(ForwardSender(Sender)); }
void TSelectPanel::ChildDblClick(TObject* Sender) { OnDblClick.Fire(ForwardSender(Sender)); }

// The point always belongs to the sender that is passed on: converted when the panel stands in for
// the child, unchanged when an edit or ValueList appears as itself. The mouse up and move handlers
// keep the same rule.
void TSelectPanel::ChildMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TObject* s = ForwardSender(Sender);
  TPoint p = s == this ? ToPanel(Sender, X, Y) : TPoint{X, Y};
  OnMouseDown.Fire(s, Button, Shift, p.X, p.Y);
}

void TSelectPanel::ChildMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TObject* s = ForwardSender(Sender);
  TPoint p = s == this ? ToPanel(Sender, X, Y) : TPoint{X, Y};
  OnMouseUp.Fire(s, Button, Shift, p.X, p.Y);
}

void TSelectPanel::ChildMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  TObject* s = ForwardSender(Sender);
  TPoint p = s == this ? ToPanel(Sender, X, Y) : TPoint{X, Y};
  OnMouseMove.Fire(s, Shift, p.X, p.Y);
}

// Drag events name the panel as sender for every child, the edits and ValueList included, so the
// point is converted in each case.
void TSelectPanel::ChildDragDrop(TObject* Sender, TObject* Source, int X, int Y) {
  TPoint p = ToPanel(Sender, X, Y);
  OnDragDrop.Fire(this, Source, p.X, p.Y);
}

// Accept is handed on by reference, so the answer of the panel's handler reaches the child under
// the pointer.
void TSelectPanel::ChildDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  TPoint p = ToPanel(Sender, X, Y);
  OnDragOver.Fire(this, Source, p.X, p.Y, State, Accept);
}

void TSelectPanel::ChildEndDrag(TObject* Sender, TObject* Target, int X, int Y) {
  TPoint p = ToPanel(Sender, X, Y);
  OnEndDrag.Fire(this, Target, p.X, p.Y);
}

void TSelectPanel::ChildStartDrag(TObject*, TObject*& DragObject) { OnStartDrag.Fire(this, DragObject); }

// Keys skip ForwardSender, so ChoiceCheck too appears as itself here, though its clicks come from
// the panel. Key is passed by reference in all three, so a handler that changes it changes what
// the child goes on with. The panel's own key methods are empty, which keeps these events the
// children's alone.
void TSelectPanel::ChildKeyDown(TObject* Sender, Word& Key, TShiftState Shift) { OnKeyDown.Fire(Sender, Key, Shift); }
void TSelectPanel::ChildKeyUp(TObject* Sender, Word& Key, TShiftState Shift) { OnKeyUp.Fire(Sender, Key, Shift); }
void TSelectPanel::ChildKeyPress(TObject* Sender, char& Key) { OnKeyPress.Fire(Sender, Key); }
