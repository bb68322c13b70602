/*
 * Delivers window messages to controls through integer handles, either at once or by way of a
 * queue. Controls enter and leave the registry through the allocate and release calls, and a
 * queued message keeps the handle, not the control, so the lookup happens again at delivery. The
 * registry, live-control set, queue and call record are function-local statics, created on first
 * use.
 */
#include "platform/forms/messages.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/forms/controls.h"

namespace {
struct HandleRegistry {
  std::unordered_map<HWND, TWinControl*> controls;
  HWND next = 0x10000;  // never reused, so a stale handle never names a new window
};
HandleRegistry& Handles() {
  static HandleRegistry r;
  return r;
}
std::unordered_set<const TControl*>& LiveControls() {
  static std::unordered_set<const TControl*> live;
  return live;
}
std::deque<TMsg>& Queue() {
  static std::deque<TMsg> q;
  return q;
}
std::vector<TWindowCall>& Calls() {
  static std::vector<TWindowCall> calls;
  return calls;
}
// Notes the call even for an unknown handle, together with whether the handle was valid at that
// moment.
bool Record(const char* name, HWND handle) {
  bool valid = IsWindow(handle);
  Calls().push_back({name, handle, valid, {}});
  return valid;
}
}  // namespace

HWND AllocateWindowHandle(TWinControl* control) {
  auto& r = Handles();
  HWND h = r.next;
  // Handles go 0x10000, 0x10004, 0x10008 and so on, so 0 is not handed out at the start.
  r.next += 4;
  r.controls[h] = control;
  return h;
}

void ReleaseWindowHandle(HWND handle) { Handles().controls.erase(handle); }

TWinControl* FindControl(HWND handle) {
  auto& c = Handles().controls;
  auto it = c.find(handle);
  return it == c.end() ? nullptr : it->second;
}

bool IsWindow(HWND handle) { return FindControl(handle) != nullptr; }

void RegisterLiveControl(TControl* control) { LiveControls().insert(control); }
void UnregisterLiveControl(TControl* control) { LiveControls().erase(control); }

TControl* ControlFromLParam(LPARAM lParam) {
  auto* p = reinterpret_cast<TControl*>(lParam);
  // The pointer is compared with the set before anyone may dereference it, so a stale address is
  // not followed.
  return p && LiveControls().count(p) ? p : nullptr;
}

LRESULT SendMessage(HWND handle, uint32_t msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* c = FindControl(handle);
  if (!c) return 0;
  // The message is a local, so its Result can still be read if the handler destroys the control.
  TMessage m{msg, wParam, lParam, 0};
  c->MainWndProc(m);
  return m.Result;
}

bool PostMessage(HWND handle, uint32_t msg, WPARAM wParam, LPARAM lParam) {
  // Checked at posting time only; a window that goes before dispatch makes SendMessage return 0.
  if (!IsWindow(handle)) return false;
  Queue().push_back({handle, msg, wParam, lParam});
  return true;
}

bool PeekQueuedMessage(TMsg& out) {
  auto& q = Queue();
  if (q.empty()) return false;
  out = q.front();
  // The message leaves the queue before it is delivered, so a handler that pumps messages does not
  // get it twice. When the queue is empty, out is left unchanged.
  q.pop_front();
  return true;
}

size_t QueuedMessageCount() { return Queue().size(); }

void DispatchQueuedMessage(const TMsg& msg) { SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam); }

bool SetForegroundWindow(HWND handle) { return Record("SetForegroundWindow", handle); }
bool UpdateWindow(HWND handle) { return Record("UpdateWindow", handle); }
bool ShellExecuteEx(const AnsiString& verb, const AnsiString& file, uint32_t) {
  Calls().push_back({"ShellExecuteEx", 0, false, verb + " " + file});
  return false;
}
bool ShellExecute(HWND owner, const AnsiString& verb, const AnsiString& file, int) {
  Calls().push_back({"ShellExecute", owner, IsWindow(owner), verb + " " + file});
  return false;
}
const std::vector<TWindowCall>& WindowCalls() { return Calls(); }
void ClearWindowCalls() { Calls().clear(); }
