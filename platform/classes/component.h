// TComponent: owned objects with a name. An owner frees what it owns; names are
// unique among an owner's components (ignoring case); free notification tells
// interested components when one goes away.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/classes/persistent.h"

enum TComponentStateItem : uint32_t {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csWriting = 1u << 2,
  csDestroying = 1u << 3,
  csDesigning = 1u << 4,
  csAncestor = 1u << 5,
  csUpdating = 1u << 6,
  csFixups = 1u << 7,
  csFreeNotification = 1u << 8,
  csInline = 1u << 9,
  csDesignInstance = 1u << 10,
};
using TComponentState = uint32_t;

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
  KV_CLASS(TComponent, TPersistent)
 public:
  static constexpr bool kIsComponent = true;

  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  void BeforeDestruction() override;

  TComponent* Owner() const { return owner_; }
  const AnsiString& Name() const { return name_; }
  // Raises EComponentError for a name that is no identifier or is taken.
  virtual void SetName(const AnsiString& name);
  int Tag() const { return tag_; }
  void SetTag(int t) { tag_ = t; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int i) const { return components_.at(i); }
  int ComponentIndex() const;
  TComponent* FindComponent(std::string_view name) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);
  void DestroyComponents();

  TComponentState ComponentState() const { return state_; }
  bool HasState(TComponentStateItem s) const { return (state_ & s) != 0; }
  void SetState(TComponentStateItem s, bool on);
  void SetDesigning(bool on, bool children = true);

  // Free notification: `c` is told (Notification opRemove) when this component goes.
  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);

  // Streaming hooks: the component that a resource nests this one in, and
  // whether it has one (controls: their parent control).
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent) {}
  // The components written as this component's children in form text.
  virtual std::vector<TComponent*> GetChildren(TComponent* root) const;
  // Called once a resource has been read completely.
  virtual void Loaded();

  AnsiString GetNamePath() const override { return name_; }

 protected:
  virtual void Notification(TComponent* c, TOperation op);
  virtual void ValidateRename(TComponent* c, const AnsiString& oldName, const AnsiString& newName);

 private:
  void Remove(TComponent* c);
  TComponent* owner_ = nullptr;
  AnsiString name_;
  int tag_ = 0;
  TComponentState state_ = 0;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

bool IsValidIdent(std::string_view name);
