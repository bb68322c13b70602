// Window messages without a window system.
//
// Every windowed control gets an integer handle on demand; the handle registry
// maps it back to the control. SendMessage delivers at once, PostMessage queues
// the message for the application's loop (TApplication::ProcessMessages /
// HandleMessage). A freed control's handle never resolves again (handles are
// not reused), so a message sent or posted to it is dropped safely.
//
// The few system calls that have nothing to do here (SetForegroundWindow,
// UpdateWindow) are recorded so tests can see that they were made.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

class TWinControl;
class TControl;

using HWND = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct TMessage {
  uint32_t Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// A posted message, as the queue holds it.
struct TMsg {
  HWND hwnd = 0;
  uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Window messages.
constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_ENABLE = 0x000A;
constexpr uint32_t WM_SETTEXT = 0x000C;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_SHOWWINDOW = 0x0018;
constexpr uint32_t WM_NEXTDLGCTL = 0x0028;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_USER = 0x0400;

// The component runtime's own notifications (CM_BASE = 0xB000).
constexpr uint32_t CM_BASE = 0xB000;
constexpr uint32_t CM_ACTIVATE = CM_BASE + 0;
constexpr uint32_t CM_DEACTIVATE = CM_BASE + 1;
constexpr uint32_t CM_GOTFOCUS = CM_BASE + 2;
constexpr uint32_t CM_LOSTFOCUS = CM_BASE + 3;
constexpr uint32_t CM_CANCELMODE = CM_BASE + 4;
constexpr uint32_t CM_DIALOGKEY = CM_BASE + 5;
constexpr uint32_t CM_DIALOGCHAR = CM_BASE + 6;
constexpr uint32_t CM_FOCUSCHANGED = CM_BASE + 7;
constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr uint32_t CM_HITTEST = CM_BASE + 10;
constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;
constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14;
constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 15;
constexpr uint32_t CM_CTL3DCHANGED = CM_BASE + 16;
constexpr uint32_t CM_PARENTCTL3DCHANGED = CM_BASE + 17;
constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 18;
constexpr uint32_t CM_MOUSEENTER = CM_BASE + 19;
constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
constexpr uint32_t CM_MENUCHANGED = CM_BASE + 21;
constexpr uint32_t CM_APPKEYDOWN = CM_BASE + 22;
constexpr uint32_t CM_APPSYSCOMMAND = CM_BASE + 23;
constexpr uint32_t CM_BUTTONPRESSED = CM_BASE + 24;
constexpr uint32_t CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr uint32_t CM_ENTER = CM_BASE + 26;
constexpr uint32_t CM_EXIT = CM_BASE + 27;
constexpr uint32_t CM_DESIGNHITTEST = CM_BASE + 28;
constexpr uint32_t CM_ICONCHANGED = CM_BASE + 29;
constexpr uint32_t CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr uint32_t CM_INVOKEHELP = CM_BASE + 31;
constexpr uint32_t CM_WINDOWHOOK = CM_BASE + 32;
constexpr uint32_t CM_RELEASE = CM_BASE + 33;
constexpr uint32_t CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr uint32_t CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr uint32_t CM_SYSCOLORCHANGE = CM_BASE + 36;
constexpr uint32_t CM_TABSTOPCHANGED = CM_BASE + 40;
constexpr uint32_t CM_UIACTIVATE = CM_BASE + 41;
constexpr uint32_t CM_CONTROLLISTCHANGE = CM_BASE + 44;
constexpr uint32_t CM_CHILDKEY = CM_BASE + 46;
constexpr uint32_t CM_BORDERCHANGED = CM_BASE + 59;

// Handles. Allocating a handle registers the control; releasing it (when the
// control is destroyed) makes the handle unknown for good.
HWND AllocateWindowHandle(TWinControl* control);
void ReleaseWindowHandle(HWND handle);
TWinControl* FindControl(HWND handle);  // nullptr for 0 or a handle that is gone
bool IsWindow(HWND handle);

// Live controls: every TControl registers while it exists, so a control
// reference carried in a message argument can be checked before it is used.
void RegisterLiveControl(TControl* control);
void UnregisterLiveControl(TControl* control);
TControl* ControlFromLParam(LPARAM lParam);  // nullptr unless lParam is a live control
inline LPARAM LParamOf(const TControl* control) { return reinterpret_cast<LPARAM>(control); }

// Delivery. SendMessage runs the control's window procedure at once (an
// exception of the handler goes to Application->HandleException) and returns
// its result; 0 for a handle that is gone. PostMessage queues the message and
// returns false for a handle that is gone (nothing is queued).
LRESULT SendMessage(HWND handle, uint32_t msg, WPARAM wParam, LPARAM lParam);
bool PostMessage(HWND handle, uint32_t msg, WPARAM wParam, LPARAM lParam);

// The posted-message queue of the (one) user-interface thread.
bool PeekQueuedMessage(TMsg& out);  // takes the oldest message, false when empty
size_t QueuedMessageCount();
// Delivers one taken message; a message whose window has gone is dropped.
void DispatchQueuedMessage(const TMsg& msg);

// System calls with nothing to do headless: recorded, in order.
struct TWindowCall {
  AnsiString name;  // "SetForegroundWindow", "UpdateWindow", "ShellExecuteEx", "ShellExecute"
  HWND handle = 0;
  bool handleValid = false;
  AnsiString text;  // ShellExecuteEx, ShellExecute: the verb, a blank and the file
};
bool SetForegroundWindow(HWND handle);
bool UpdateWindow(HWND handle);
// The shell's extended execute (a file's properties dialog, "properties" with
// SEE_MASK_INVOKEIDLIST): recorded; answers false, as no dialog is shown.
constexpr uint32_t SEE_MASK_INVOKEIDLIST = 12;
bool ShellExecuteEx(const AnsiString& verb, const AnsiString& file, uint32_t mask);
// The shell opening a file with a verb ("OPEN") in a window of a show state
// (SW_SHOWNORMAL), for an owner window: recorded with the owner as handle;
// answers false, as no program is started.
constexpr int SW_SHOWNORMAL = 1;
bool ShellExecute(HWND owner, const AnsiString& verb, const AnsiString& file, int showCmd);
const std::vector<TWindowCall>& WindowCalls();
void ClearWindowCalls();
