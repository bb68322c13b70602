#include "peers/manager/manager_object.h"

#include <memory>

#include "platform/rtl/codepage.h"

namespace manager {
namespace {

// Texts cross to the plug-in as automation (wide) strings; the tables hold
// them in the database code page.
Variant Wide(const AnsiString& dbText) { return Variant(rtl::AnsiToWide(dbText, rtl::CP_GB2312)); }

struct State {
  ManagerData data;
  AnsiString baseLimited;
};

DispatchPtr MakeCounter(std::shared_ptr<State> st) {
  auto o = std::make_shared<TDispatchTable>("PelmarWorkCenter.Com_Counter");
  o->Method("GetSysInfo", [st](std::vector<Variant>& a) {
    DispatchArg(a, 0, "GetSysInfo");
    int n = static_cast<int>(st->data.options.size());
    if (n == 0) return Variant();
    Variant r = Variant::CreateArray2(0, 1, 0, n - 1);
    for (int i = 0; i < n; ++i) {
      r.At(0, i) = Wide(st->data.options[i].first);
      r.At(1, i) = Wide(st->data.options[i].second);
    }
    return r;
  });
  o->Method("GetCounter", [](std::vector<Variant>& a) {
    DispatchArg(a, 2, "GetCounter");
    return Variant();
  });
  return o;
}

DispatchPtr MakeValidator(std::shared_ptr<State> st) {
  auto o = std::make_shared<TDispatchTable>("PelmarWorkCenter.Com_Validator");
  o->Property("BaseLimited", [st] { return Variant(st->baseLimited); },
              [st](const Variant& v) { st->baseLimited = VarToStr(v); });
  auto notFound = [](std::vector<Variant>& a) {
    DispatchArg(a, 4, "CheckValue");
    return Variant(false);
  };
  o->Method("CheckValue", notFound);
  o->Method("QueryData", notFound);
  return o;
}

DispatchPtr MakeF2Window() {
  auto o = std::make_shared<TDispatchTable>("PelmarWorkCenter.Com_F2Window");
  // The host's windows answer "cancelled" when nobody picks a value.
  o->Method("F2GetData", [](std::vector<Variant>& a) {
    DispatchArg(a, 0, "F2GetData");
    return Variant();
  });
  o->Method("GetPhrase", [](std::vector<Variant>&) { return Variant(WideString()); });
  o->Method("ShowInputDay", [](std::vector<Variant>&) { return Variant(WideString()); });
  return o;
}

}  // namespace

IDispatchObject* NewManager(ManagerData data) {
  auto st = std::make_shared<State>();
  st->data = std::move(data);
  auto* m = new TDispatchTable("PelmarWorkCenter.Manager");
  DispatchPtr counter = MakeCounter(st), validator = MakeValidator(st), f2 = MakeF2Window();
  m->Method("Com_Counter", [counter](std::vector<Variant>&) { return Variant(counter); });
  m->Method("Com_Validator", [validator](std::vector<Variant>&) { return Variant(validator); });
  m->Method("Com_F2Window", [f2](std::vector<Variant>&) { return Variant(f2); });
  m->Method("VersionType", [](std::vector<Variant>&) { return Variant(1); });
  m->Method("GetMessage", [st](std::vector<Variant>& a) {
    AnsiString code = VarToStr(DispatchArg(a, 0, "GetMessage")) + ";" + VarToStr(DispatchArg(a, 1, "GetMessage"));
    auto it = st->data.messages.find(code);
    if (it == st->data.messages.end()) return Wide("Message " + code + " is not in the message table");
    return Wide(it->second);
  });
  m->Method("CallHelp", [](std::vector<Variant>&) { return Variant(); });
  m->Method("GetFileList", [](std::vector<Variant>&) { return Variant(WideString()); });
  m->Method("SetFormCreateStyle", [](std::vector<Variant>&) { return Variant(); });
  return m;
}

}  // namespace manager
