// KVRFax.so: the fax stand-in, registered as "KVRFAX.APP".
//
//   extern "C" IDispatchObject* CreateAutomationObject(const char* progId);
//
// The application object lists the fax servers of its data file
// (RefreshFaxServerInfo, FaxServerCount, GetFaxServerInfo(Index, var Name,
// var Address)) and makes jobs (SendFax, no arguments). A job connects to a
// server (ConnectFaxServer(var Server): False when no server fits), takes
// files (AddFaxFile(Name)), sends (SendFax(var FaxNo, var Receiver, Sender,
// Note): the job written into the server's outbox) and disconnects
// (DisconnectFaxServer). Failures raise EOleException.
#include "peers/fax/fax_job.h"
#include "peers/fax/fax_servers.h"
#include "platform/os/path_map.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/dispatch.h"
#include "platform/rtl/exceptions.h"

namespace fax {
namespace {

constexpr const char* kProgId = "KVRFAX.APP";

using ServerList = std::shared_ptr<std::vector<TFaxServer>>;

std::string Utf8Of(const Variant& v) { return rtl::WideToUtf8(VarToWideStr(v)); }

DispatchPtr NewJob(ServerList servers) {
  auto job = std::make_shared<TFaxJob>();
  auto o = std::make_shared<TDispatchTable>("KVRFAX.Job");
  o->Method("ConnectFaxServer", [job, servers](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      return Variant(job->Connect(*servers, Utf8Of(DispatchArg(a, 0, "ConnectFaxServer"))));
    });
  });
  o->Method("AddFaxFile", [job](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      job->AddFile(os::MapPath(VarToStr(DispatchArg(a, 0, "AddFaxFile").Deref())));
      return Variant();
    });
  });
  o->Method("SendFax", [job](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      std::string id = job->Send(Utf8Of(DispatchArg(a, 0, "SendFax")), Utf8Of(DispatchArg(a, 1, "SendFax")),
                                 Utf8Of(DispatchArg(a, 2, "SendFax")), Utf8Of(DispatchArg(a, 3, "SendFax")));
      return Variant(rtl::Utf8ToWide(id));
    });
  });
  o->Method("DisconnectFaxServer", [job](std::vector<Variant>&) {
    job->Disconnect();
    return Variant();
  });
  return o;
}

IDispatchObject* NewApplication() {
  auto servers = std::make_shared<std::vector<TFaxServer>>(LoadFaxServers(DefaultConfigPath()));
  auto* o = new TDispatchTable(kProgId);
  o->Method("RefreshFaxServerInfo", [servers](std::vector<Variant>&) {
    *servers = LoadFaxServers(DefaultConfigPath());
    return Variant();
  });
  o->Method("FaxServerCount", [servers](std::vector<Variant>&) { return Variant(static_cast<int>(servers->size())); });
  o->Method("GetFaxServerInfo", [servers](std::vector<Variant>& a) {
    return OleGuarded(kProgId, [&] {
      int index = DispatchArg(a, 0, "GetFaxServerInfo").Deref().AsInteger();
      if (index < 0 || index >= static_cast<int>(servers->size()))
        throw EOleException("There is no fax server " + rtl::IntToStr(index), kProgId);
      DispatchArg(a, 2, "GetFaxServerInfo");
      a[1] = Variant(rtl::Utf8ToWide((*servers)[index].name));
      a[2] = Variant(rtl::Utf8ToWide((*servers)[index].address));
      return Variant();
    });
  });
  o->Method("SendFax", [servers](std::vector<Variant>&) { return Variant(NewJob(servers)); });
  return o;
}

}  // namespace
}  // namespace fax

extern "C" __attribute__((visibility("default"))) IDispatchObject* CreateAutomationObject(const char* progId) {
  if (!progId || !rtl::SameText(progId, fax::kProgId)) return nullptr;
  return fax::NewApplication();
}
