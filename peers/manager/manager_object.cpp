/*
 * Builds the late-bound manager object and wires its members to handlers. One shared state holds
 * the tables, the company databases and the lookup policy; handlers that read it capture it by
 * shared pointer, so it lives at least as long as they do. The counter, validator and lookup
 * window objects are given the same state, while message texts and file answers come straight from
 * its tables.
 */
#include "peers/manager/manager_object.h"

#include "peers/manager/manager_state.h"

namespace manager {

IDispatchObject* NewManager(ManagerData data, std::string catalogPath, TF2Policy policy) {
  auto st = std::make_shared<TManagerState>(std::move(data), std::move(catalogPath), std::move(policy));
  auto* m = new TDispatchTable("PelmarWorkCenter.Manager");
  // Made once here, so repeated calls of Com_Validator, for example, answer the same object.
  DispatchPtr counter = MakeCounter(st), validator = MakeValidator(st), f2 = MakeF2Window(st);
  m->Method("Com_Counter", [counter](std::vector<Variant>&) { return Variant(counter); });
  m->Method("Com_Validator", [validator](std::vector<Variant>&) { return Variant(validator); });
  m->Method("Com_F2Window", [f2](std::vector<Variant>&) { return Variant(f2); });
  m->Method("VersionType", [](std::vector<Variant>&) { return Variant(1); });
  // GetMessage(type, number): the format pattern of the message.
  m->Method("GetMessage", [st](std::vector<Variant>& a) {
    AnsiString type = VarToStr(DispatchArg(a, 0, "GetMessage")), number = VarToStr(DispatchArg(a, 1, "GetMessage"));
    const AnsiString* text = st->data.Message(type, number);
    // An unknown message is answered as a text, not raised: "E" and "9" give "Message E;9 is not
    // in the message table".
    return Variant(text ? *text : "Message " + type + ";" + number + " is not in the message table");
  });
  // GetFileList([file name]): what the update server holds of that client file.
  m->Method("GetFileList", [st](std::vector<Variant>& a) {
    Variant files = DispatchArg(a, 0, "GetFileList");
    // The name may come wrapped in an array, of which the first element counts, whatever its lower
    // bound.
    Variant name = files.IsArray() ? files[files.LowBound()] : files;
    return Variant(st->data.FileListAnswer(VarToStr(name)));
  });
  // The help window and the format-form style: nothing to show.
  m->Method("CallHelp", [](std::vector<Variant>&) { return Variant(); });
  m->Method("SetFormCreateStyle", [](std::vector<Variant>&) { return Variant(); });
  return m;
}

}  // namespace manager
