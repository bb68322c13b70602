// The component reader: a stream's tree read into an existing root component.
//
// - The top object is the root itself: its class must be the root's class or
//   an ancestor of it; the root takes the name the text gives (made unique
//   among its owner's other components with "_1", "_2"...).
// - "inherited X" changes the root's existing component X; "object X: TClass"
//   creates a component of that registered class owned by the root, names it,
//   makes the enclosing component its parent (SetParentComponent) and fills
//   the root's published field X; "inline X" changes X when it exists and
//   creates it otherwise.
// - Properties are set in text order; dotted paths reach sub-objects
//   ("Font.Name"), "Lines.Strings" a string list, and a path's last name may be
//   a binary property that the object defines (DefineProperties).
// - Events bind to the published methods of the root's class chain by name;
//   the method must have the event's parameter list.
// - Component references are resolved when the stream is finished, by name
//   among the root's components and the root itself, so they may point forward.
// - csLoading and csReading are set on every component read; at the end
//   csReading is cleared and Loaded() runs on each, in reading order.
//
// Every failure raises EReadError "Line n: Error reading Button1.Caption: ...".
// A component that this reading created and could not finish is freed (its
// field cleared); everything read before it stays, leaves the loading state
// and gets its Loaded().
#pragma once

#include <functional>
#include <memory>

#include "platform/classes/component.h"
#include "platform/classes/form_tree.h"

struct TReadOptions {
  int codePage = 0;  // of a text (0: the system code page)
  // "object X" for an X the root already has, of that class, changes X instead of failing.
  bool reuseExisting = false;
  // Which classes "object" may create and which methods events may bind; all when empty.
  std::function<bool(TClass)> allowClass;
  std::function<bool(const TMethodInfo&)> allowMethod;
};

class TComponentReader {
 public:
  explicit TComponentReader(TComponent* root, TReadOptions options = {});
  ~TComponentReader();  // an unfinished reading is ended as a failed one
  TComponentReader(const TComponentReader&) = delete;
  TComponentReader& operator=(const TComponentReader&) = delete;

  // Reads one stream into the root (several for the resources of a class chain).
  void Read(const TFormObject& tree);
  // Resolves the references, then ends the loading state (Loaded).
  void Finish();

  struct State;

 private:
  std::unique_ptr<State> s_;
};
