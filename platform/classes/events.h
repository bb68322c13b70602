// Method pointers: an event is a (code, object) pair, as the component runtime
// keeps it. Code is the address of a small thunk that calls one member function
// on Data; the pair can be saved (even as two integers), compared, swapped and
// restored, which the option forms do when they take over a control's events.
#pragma once

#include <cstdint>
#include <utility>

class TObject;

struct TMethod {
  void* Code = nullptr;
  void* Data = nullptr;
  bool Assigned() const { return Code != nullptr; }
  bool operator==(const TMethod&) const = default;
};

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> : public TMethod {
 public:
  using Thunk = R (*)(void* self, A... args);

  Event() = default;
  Event(const TMethod& m) : TMethod(m) {}  // an untyped pair, e.g. restored from a saved list

  // The event bound to member function M of obj: Event<void(TObject*)>::Of<&TForm1::Click>(this).
  template <auto M, class C>
  static Event Of(C* obj) {
    Event e;
    e.Code = reinterpret_cast<void*>(&CallMember<M, C>);
    e.Data = static_cast<void*>(obj);
    return e;
  }

  R operator()(A... args) const {
    return reinterpret_cast<Thunk>(Code)(Data, std::forward<A>(args)...);
  }
  // Calls the handler when one is assigned (the common "if Assigned(OnX) then OnX(...)").
  void Fire(A... args) const {
    if (Code) reinterpret_cast<Thunk>(Code)(Data, std::forward<A>(args)...);
  }
  void Clear() { Code = Data = nullptr; }

  template <auto M, class C>
  static R CallMember(void* self, A... args) {
    return (static_cast<C*>(self)->*M)(std::forward<A>(args)...);
  }
};

using TNotifyEvent = Event<void(TObject* Sender)>;
