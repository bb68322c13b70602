// The contract of a server-side program library "<program>S.so": it exports
// GetSvrController (C linkage, no arguments), which answers a new server
// controller made by the library; the caller runs one job on it, reads its
// error text and frees it, then releases the library. The library links the
// platform library, so the controller is an object of the shared runtime and
// its exceptions are the runtime's.
//
// The option forms call the controller's operations by their position among
// its virtual operations after TObject's own; the order below is the contract
// and must never change.
#pragma once

#include "platform/classes/object.h"
#include "platform/rtl/variant.h"

// The file of the program "NAME": "NAME" + kServerProgramSuffix.
inline constexpr const char* kServerProgramSuffix = "S.so";

class TSvrBaseController : public TObject {
 public:
  // Slots 1 and 2: not called by the option forms.
  virtual void ReservedOperation1() {}
  virtual void ReservedOperation2() {}
  // Slot 3: the error text of the last job; empty when there is none.
  virtual WideString GetErrorText() = 0;
  // Slot 4: runs a job; Job is the job array, OLE-compatible.
  virtual void RunJob(const Variant& Job) = 0;
};

using TGetSvrControllerProc = TSvrBaseController* (*)();
