// The component writer: the tree of a root component relative to an ancestor
// instance (for a stored layout, a fresh instance of the root's class).
//
// - The root is written "inherited" when there is an ancestor, else "object".
// - Children come from GetChildren: the root's, then each child's, nested; only
//   components the root owns. A child the ancestor has (same name and class)
//   is written "inherited" and only when something in it differs; the others
//   are written "object" in full.
// - A property is written when its value differs from the ancestor's, or, with
//   no ancestor, from its default (ordinals: the declared default, none means
//   always; numbers 0; texts, lists, collections empty; events and references
//   nil). Only properties that can be read back are written; the component's
//   Name is in its header line.
// - Sub-objects are written as dotted paths (Font.Name), string lists as
//   "Lines.Strings", collections whole when any item differs, binary
//   properties (DefineProperties) when they hold data different from the
//   ancestor's.
// - Events by the name of the published method of the root's class that they
//   call on the root; references by the name of a component the root owns (or
//   the root's). Handlers and references outside the root are not stored.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/form_tree.h"

TFormObject WriteComponentTree(TComponent* root, TComponent* ancestor);
