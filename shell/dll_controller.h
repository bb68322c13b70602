// The plug-in's boundary with its host: the controller the host drives.
//
// A host compiles against this header and links the platform library
// (libkvrt.so), so objects, variants, strings and exceptions cross the
// boundary as they are. The host calls the operations below through the
// controller's table of virtual operations; their order is the contract and
// must never change.
#pragma once

#include <cstdint>

#include "platform/classes/events.h"
#include "platform/classes/object.h"
#include "platform/rtl/variant.h"

// Window handle as the host sees it.
using TDLLWindowHandle = uintptr_t;

// Notification callback: Code is one of the nc* codes; Sender is the controller.
using TDLLNotifyEvent = Event<void(int32_t Code, TObject* Sender)>;

enum : int32_t {
  ncFormCreated = 0x100,
  ncFormShow = 0x110,
  ncFormHide = 0x120,
  ncFormDestroy = 0x130,
  ncCustom = 0x140,
};

// Host commands of ExecuteCommand.
enum : int32_t {
  ccRunReport = 5,
  ccRunWithParams = 6,
  ccExportWithParams = 11,
};

class TDLLBaseController : public TObject {
  KV_CLASS(TDLLBaseController, TObject)
 public:
  Variant Manager;          // the host's manager object, written before OpenForm
  int32_t ResultCode = 0;   // read by the host after ncFormDestroy
  Variant ResultData;       // OLE-compatible; read by the host after ncFormDestroy
  TDLLNotifyEvent OnNotify;

  // Slots 1 to 18, in this order.
  virtual WideString GetVersion() = 0;
  virtual int32_t GetFormVisible() = 0;
  virtual void SetFormVisible(int16_t Visible) = 0;
  virtual TDLLWindowHandle GetFormHandle() = 0;
  virtual int32_t OpenForm(const Variant& Params) = 0;
  virtual int32_t ApplyPreset(const Variant& Params) = 0;
  virtual int32_t ExecuteCommand(int32_t Cmd, const Variant& Params) = 0;
  virtual Variant ShowFormModal() = 0;
  virtual void FreeForm() = 0;
  virtual int32_t GetFormInfo(Variant& Info) = 0;
  virtual bool FormFreed() = 0;
  virtual void DoFormCreated();
  virtual void FormShowHook(TObject* Sender);
  virtual void FormHideHook(TObject* Sender);
  virtual void FormDestroyHook(TObject* Sender);
  virtual void DoCustomNotify();
  virtual void Notify(int32_t Code, TObject* Sender);
  virtual void CloseDesigner();
};

// The plug-in's only export: a new controller, owned (and freed) by the host.
extern "C" TDLLBaseController* GetController();
using TGetControllerProc = TDLLBaseController* (*)();
