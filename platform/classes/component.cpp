/*
 * Implements component ownership, naming and free notification. Owner and component point at each
 * other, and insertion and removal change both sides; free-notification links are also kept on
 * both sides. Destruction uses this: a component first tells its linked partners, then frees what
 * it owns, and last leaves its owner.
 */
#include "platform/classes/component.h"

#include <algorithm>

KV_REGISTER_CLASS(TPersistent) {}

// The source does the copying through AssignTo. The base version answers false, so a pair of
// classes that no override handles ends in the error, as does a null source, shown as "nil".
void TPersistent::Assign(const TPersistent* source) {
  if (source && source->AssignTo(this)) return;
  throw EConvertError("Cannot assign a " + (source ? source->ClassName() : AnsiString("nil")) + " to a " +
                      ClassName());
}

bool TPersistent::AssignTo(TPersistent*) const { return false; }

KV_REGISTER_CLASS(TComponent) {
  c.Str("Name", &TComponent::Name, &TComponent::SetName);
  c.Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
}

bool IsValidIdent(std::string_view name) {
  if (name.empty()) return false;
  // Plain ASCII ranges, independent of the locale: "Grid1" and "_x" pass, "1Grid" and "Grid-1" do
  // not.
  auto alpha = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'; };
  if (!alpha(name[0])) return false;
  for (char ch : name)
    if (!alpha(ch) && !(ch >= '0' && ch <= '9')) return false;
  return true;
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

void TComponent::BeforeDestruction() {
  state_ |= csDestroying;
  TPersistent::BeforeDestruction();
}

TComponent::~TComponent() {
  state_ |= csDestroying;
  // Tell everyone interested, then free what we own, then leave our owner.
  while (!freeNotifies_.empty()) {
    // The link is taken off both sides before the call, and the list is read afresh on each pass,
    // because the handler may change it. Derived parts of this object are already destroyed, so a
    // handler may compare the pointer but not use it as its derived class.
    TComponent* c = freeNotifies_.back();
    freeNotifies_.pop_back();
    auto& back = c->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    c->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    // Detached before it is freed, so its destructor finds no owner and does not call back into
    // this list.
    Remove(c);
    c->Free();
  }
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& v = owner_->components_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Several components may be unnamed, so an empty name matches none of them.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (rtl::SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::ValidateRename(TComponent* c, const AnsiString& oldName, const AnsiString& newName) {
  // A change of case alone, "grid1" to "Grid1", is no clash, and clearing the name is allowed.
  if (!newName.empty() && !rtl::SameText(oldName, newName)) {
    TComponent* other = FindComponent(newName);
    if (other && other != c) throw EComponentError("A component named " + newName + " already exists");
  }
}

void TComponent::SetName(const AnsiString& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) throw EComponentError("''" + name + "'' is not a valid component name");
  if (owner_) owner_->ValidateRename(this, name_, name);
  name_ = name;
}

void TComponent::InsertComponent(TComponent* c) {
  if (!c || c->owner_ == this) return;
  // Checked before the old owner lets go, so a name clash raises with both owners unchanged.
  if (!c->name_.empty()) ValidateRename(c, {}, c->name_);
  if (c->owner_) c->owner_->RemoveComponent(c);
  components_.push_back(c);
  c->owner_ = this;
  Notification(c, TOperation::opInsert);
}

void TComponent::Remove(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it == components_.end()) return;
  components_.erase(it);
  c->owner_ = nullptr;
  // The owner's published field of that name no longer points at it.
  if (!HasState(csDestroying) && !c->name_.empty())
    if (const TFieldInfo* f = ClassType()->FindField(c->name_))
      if (f->get(this) == c) f->set(this, nullptr);
}

void TComponent::RemoveComponent(TComponent* c) {
  if (!c || c->owner_ != this) return;
  // Told before the removal, so handlers still see the component with its owner.
  Notification(c, TOperation::opRemove);
  Remove(c);
}

void TComponent::SetState(TComponentStateItem s, bool on) {
  if (on) state_ |= s;
  else state_ &= ~s;
}

void TComponent::SetDesigning(bool on, bool children) {
  SetState(csDesigning, on);
  // Passes true on, so the whole tree of owned components is reached, not just the first level.
  if (children)
    for (TComponent* c : components_) c->SetDesigning(on, true);
}

void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), c) == freeNotifies_.end()) {
    freeNotifies_.push_back(c);
    // With the link on both sides, whichever of the two goes first, the other is told.
    c->freeNotifies_.push_back(this);
  }
  state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  if (!c) return;
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this),
                         c->freeNotifies_.end());
}

void TComponent::Notification(TComponent* c, TOperation op) {
  // Covers a component that leaves its owner but lives on: the link between them is dropped too.
  // Overrides should call this version.
  if (op == TOperation::opRemove && c) RemoveFreeNotification(c);
}

std::vector<TComponent*> TComponent::GetChildren(TComponent* root) const {
  // The root writes the components it owns that have no parent of their own.
  std::vector<TComponent*> out;
  if (root == this)
    for (TComponent* c : components_)
      if (!c->HasParent()) out.push_back(c);
  return out;
}

// This is what clears csLoading, so an override that does not call it leaves the component marked
// as loading.
void TComponent::Loaded() { state_ &= ~csLoading; }
