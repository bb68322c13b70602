// orvasto: the host stand-in. Loads a plug-in by path, drives its controller
// as the ERP client does (open, preset, commands, show, close) and prints every
// notification, every controller result and every dialog the plug-in showed.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "peers/host/command_params.h"
#include "peers/host/host_install.h"
#include "peers/host/host_options.h"
#include "platform/automation/ole_objects.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/forms/messages.h"
#include "platform/forms/controls.h"
#include "platform/classes/typeinfo.h"
#include "platform/os/modules.h"
#include "platform/os/registry.h"
#include "platform/rtl/codepage.h"
#include "shell/dll_controller.h"

namespace {

// The text goes from the system code page to UTF-8, and line breaks become spaces so that a record
// stays on one output line; CR LF gives two spaces.
std::string Terminal(const AnsiString& text) {
  std::string s = rtl::ToUtf8(text, rtl::SystemCodePage());
  for (auto& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// Receives the plug-in's notifications and shares the controller pointer with Run, which keeps a
// copy of its own. Once the controller has been fetched, null here means that it was freed or is
// about to be, so Run must test this pointer before it uses its copy.
class HostSession {
 public:
  explicit HostSession(bool freeOnDestroy) : freeOnDestroy_(freeOnDestroy) {}
  TDLLBaseController* controller = nullptr;

  void OnNotify(int32_t code, TObject*) {
    std::cout << "notify " << code << std::endl;
    if (code == ncFormDestroy && freeOnDestroy_ && controller) {
      // The member is cleared before Free, so a further destroy notification raised during Free
      // finds null and cannot free twice.
      TDLLBaseController* c = controller;
      controller = nullptr;
      c->Free();
      std::cout << "controller freed inside the destroy notification" << std::endl;
    }
  }

 private:
  bool freeOnDestroy_;
};

void PrintDialogs() {
  // Each record prints as kind: type "text" -> result (by), with the form class in place of an
  // empty dialog type and no quotes for an empty text.
  for (const auto& r : DefaultDriver().Record()) {
    std::cout << r.kind << ": " << Terminal(r.dlgType.empty() ? r.formClass : r.dlgType);
    if (!r.text.empty()) std::cout << " \"" << Terminal(r.text) << "\"";
    std::cout << " -> " << Terminal(ModalResultName(r.result)) << " (" << Terminal(r.by) << ")" << std::endl;
  }
}

// Makes the host installation the options ask for and points the registry at it.
void PrepareInstall(const HostOptions& o, const char* argv0) {
  if (o.install.empty()) return;
  char self[PATH_MAX];
  std::string bin = realpath(argv0, self) ? std::string(self) : std::string(argv0);
  bin = bin.substr(0, bin.rfind('/'));
  HostInstallOptions io;
  char dir[PATH_MAX];
  ::mkdir(o.install.c_str(), 0700);
  // realpath resolves existing paths, so the folder is made first; a failing mkdir is ignored
  // because the folder may be there already.
  io.folder = realpath(o.install.c_str(), dir) ? std::string(dir) : o.install;
  io.binFolder = bin;
  // The default value and the parser both guarantee a colon, so HOST:211 splits into HOST and port
  // 211.
  size_t colon = o.server.rfind(':');
  io.serverAddress = o.server.substr(0, colon);
  io.serverPort = std::atoi(o.server.c_str() + colon + 1);
  os::SetRegistryFile(WriteHostInstall(io));
  std::cout << "host installation: " << io.folder << std::endl;
}

int Run(const HostOptions& o) {
  char full[PATH_MAX];
  if (!realpath(o.plugin.c_str(), full)) {
    std::cerr << "orvasto: plug-in not found: " << o.plugin << std::endl;
    return 1;
  }
  os::TModuleHandle module = os::LoadModule(full);
  if (!module) {
    std::cerr << "orvasto: cannot load " << full << ": " << os::LastModuleError() << std::endl;
    return 1;
  }
  auto getController = reinterpret_cast<TGetControllerProc>(os::GetModuleSymbol(module, "GetController"));
  if (!getController) {
    std::cerr << "orvasto: " << full << " exports no GetController" << std::endl;
    return 1;
  }
  HostSession session(o.freeInDestroyNotify);
  session.controller = getController();
  std::cout << "GetController -> ok" << std::endl;
  TDLLBaseController* c = session.controller;
  // A manager that cannot be created is reported and tolerated, and the run goes on without it.
  try {
    c->Manager = CreateOleObject("PelmarWorkCenter.Manager");
  } catch (const Exception& e) {
    std::cout << "manager unavailable: " << Terminal(e.Message()) << std::endl;
  }
  c->OnNotify = TDLLNotifyEvent::Of<&HostSession::OnNotify>(&session);

  // The bounds are inclusive: three parameters, the least the parser lets through, give 0 to 2.
  // The fourth, the window, goes over as an integer and the others as texts in the system code
  // page.
  Variant params = Variant::CreateArray(0, static_cast<int>(o.params.size()) - 1);
  for (size_t i = 0; i < o.params.size(); ++i)
    params[static_cast<int>(i)] = i == 3 ? Variant(std::atoi(o.params[i].c_str()))
                                         : Variant(rtl::FromUtf8(o.params[i], rtl::SystemCodePage()));
  int32_t opened = c->OpenForm(params);
  std::cout << "OpenForm -> " << opened << std::endl;
  // Pending messages run here and, under --free-on-destroy, may free the controller through
  // OnNotify. c would then dangle, so the run ends at once.
  Application->ProcessMessages();
  if (!session.controller) return 0;
  std::cout << "GetVersion -> " << rtl::WideToUtf8(c->GetVersion()) << std::endl;

  if (o.presetMode) {
    Variant preset = Variant::ArrayOf({0, Variant::ArrayOf({*o.presetMode, Variant::Null()})});
    int32_t applied = c->ApplyPreset(preset);
    std::cout << "ApplyPreset -> " << applied << std::endl;
  }
  if (!o.typed.empty()) {
    // The person types into the option form, field by field.
    TWinControl* form = FindControl(static_cast<HWND>(c->GetFormHandle()));
    for (const auto& [name, text] : o.typed) {
      auto* field = form ? dynamic_cast<TWinControl*>(form->FindComponent(name)) : nullptr;
      if (!field) {
        std::cout << "no field " << name << " on the option form" << std::endl;
        continue;
      }
      // As a person does: enter the field, type, leave it (its own checks run).
      auto fire = [field](const char* event) {
        // A control that lacks the event property is passed over.
        if (const TPropInfo* p = rtti::FindProp(field, event); p && p->getMethod)
          TNotifyEvent(p->getMethod(field)).Fire(field);
      };
      fire("OnEnter");
      field->SetText(rtl::FromUtf8(text, rtl::SystemCodePage()));
      fire("OnExit");
      std::cout << "typed " << name << " = " << text << std::endl;
    }
  }
  if (o.command) {
    int32_t done = c->ExecuteCommand(*o.command, HostCommandParams(o.commandArgs));
    std::cout << "ExecuteCommand " << *o.command << " -> " << done << std::endl;
    Application->ProcessMessages();
  }
  // session.controller is tested first because the command may have led to the controller being
  // freed, and then c must not be touched even to ask FormFreed. A form that is already gone is
  // not shown again.
  if (session.controller && !c->FormFreed()) {
    if (o.modal) {
      Variant modal = c->ShowFormModal();
      std::cout << "ShowFormModal -> " << modal.AsInteger() << std::endl;
    } else {
      c->SetFormVisible(-1);
      std::cout << "GetFormVisible -> " << c->GetFormVisible() << std::endl;
      c->SetFormVisible(0);
    }
    Application->ProcessMessages();
  }
  // A form that outlived the showing is freed here, and messages are processed before the
  // controller goes, so that a pending destroy notification still finds it.
  if (session.controller && !c->FormFreed()) {
    c->FreeForm();
    Application->ProcessMessages();
  }
  if (session.controller) {
    std::cout << "FormFreed -> " << (c->FormFreed() ? "true" : "false") << ", ResultCode " << c->ResultCode
              << ", ResultData " << Terminal(Variant::TypeName(c->ResultData.VarType())) << std::endl;
    // Clearing the pointer first keeps OnNotify from freeing the controller a second time while
    // Free runs.
    session.controller = nullptr;
    c->Free();
  }
  PrintDialogs();
  std::cout << "round trip complete" << std::endl;
  return 0;
}

}  // namespace

// Exits with 2 for a command line that is not understood, and with 1 for a raised exception or a
// plug-in that cannot be loaded.
int main(int argc, char** argv) {
  HostOptions o;
  if (auto err = ParseHostOptions(argc, argv, o)) {
    std::cerr << "orvasto: " << *err << "\n" << HostUsage();
    return 2;
  }
  if (o.help) {
    std::cout << HostUsage();
    return 0;
  }
  try {
    // The registry file is set before Run loads the plug-in and asks for the manager object.
    PrepareInstall(o, argv[0]);
    return Run(o);
  } catch (const Exception& e) {
    std::cerr << "orvasto: the plug-in raised " << e.ClassName() << ": " << Terminal(e.Message()) << std::endl;
    return 1;
  }
}
