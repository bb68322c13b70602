// TDCFormDesigner: the form designer of one TDreamDesigner, the model of what
// a person does to the designed form: which components are selected, moving
// and resizing them, lining them up, their order, deleting them and creating
// new ones. The designed form is the designer's owner; the components handled
// are those it owns (the form itself is never moved or deleted).
//
// Moving and resizing are a person's mouse drags: they happen only while the
// designer allows atMove or atResize. The other operations are commands of
// the designer's menus and of the form's code, and always run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/classes/component.h"

class TControl;
class TWinControl;
class TDreamDesigner;

// How AlignSelected lines the selected controls up in one direction;
// horizontally daLeftTop means left sides and daRightBottom right sides,
// vertically tops and bottoms. The first control selected is the reference.
enum TDesignAlign : uint8_t { daNoChange, daLeftTop, daCenters, daRightBottom, daSpaceEqually, daCenterInParent };
extern const TEnumInfo kDesignAlignInfo;

// How SizeSelected sizes the selected controls in one direction.
enum TDesignSize : uint8_t { szNoChange, szShrinkToSmallest, szGrowToLargest, szSetTo };
extern const TEnumInfo kDesignSizeInfo;

class TDCFormDesigner {
 public:
  explicit TDCFormDesigner(TDreamDesigner& designer) : designer_(designer) {}
  TDCFormDesigner(const TDCFormDesigner&) = delete;
  TDCFormDesigner& operator=(const TDCFormDesigner&) = delete;

  // The designed form (the designer's owner); nullptr when it is no windowed control.
  TWinControl* Form() const;

  // Selection, in the order the components were selected.
  std::vector<TComponent*> GetSelectedComponents() const { return selection_; }
  // The selection becomes that component alone (nullptr: nothing selected).
  // A component that the form does not own (nor the form itself) raises
  // EInvalidOperation.
  void SelectComponent(TComponent* c);
  void AddToSelection(TComponent* c);
  void ClearSelection();
  bool IsSelected(const TComponent* c) const;

  // A person's drag of the selected controls: by (dx, dy), or their
  // bottom-right corner by (dw, dh) (sizes stay at least 1). False, and
  // nothing changes, while the designer does not allow it.
  bool MoveSelected(int dx, int dy);
  bool ResizeSelected(int dw, int dh);

  // Left and top of each selected control to the nearest grid line.
  void AlignToGrid();
  // The selected controls in front of or behind their siblings.
  void BringToFront();
  void SendToBack();
  void AlignSelected(TDesignAlign horizontal, TDesignAlign vertical);
  // szSetTo sets the value given; the others use the selected controls' sizes.
  void SizeSelected(TDesignSize widthChange, int width, TDesignSize heightChange, int height);
  // Positions and sizes times percent / 100, horizontally (left, width)
  // and/or vertically (top, height). A percent below 1 does nothing.
  void ScaleSelected(int percent, bool horizontal, bool vertical);
  // Raises the designer's OnDeleteComponent for each selected component, then
  // frees it (the form itself is never deleted).
  void DeleteSelectedComponents();
  // A new component of a registered component class, owned by the form,
  // placed on parent (a control on a windowed control, else the component's
  // own parent rules), with a name of its class not used yet ("QRLabel1"),
  // the bounds given when it is a control, and selected.
  TComponent* CreateComponent(TClass cls, TComponent* parent, int left, int top, int width, int height);

  int GridSize = 8;

  // The designer forgets a component that goes.
  void Forget(const TComponent* c);

 private:
  std::vector<TControl*> SelectedControls() const;
  bool Designed(const TComponent* c) const;
  TDreamDesigner& designer_;
  std::vector<TComponent*> selection_;
};

// The form designer of the designer switched on last that is still active;
// nullptr when none is.
TDCFormDesigner* GetActiveDesigner();
