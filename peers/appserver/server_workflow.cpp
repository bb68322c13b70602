// The workflow sign-off members. This server keeps no workflow data: both
// answer "no data" (the array [0], the empty XML text), with which the layout
// prints vouchers without workflow sign-off lines.
#include "peers/appserver/server_session.h"

namespace tallyqs {

void RegisterWorkflowMembers(TTallyqsServer& server) {
  TSession& s = server.Session();
  // GetXNData(var Request): [N, form entries...].
  server.Method("GetXNData", [&s](std::vector<Variant>& a) {
    Arg(a, 0, "GetXNData");
    s.Login();
    return Variant::ArrayOf({Variant(0)});
  });
  // GetWebserviceXNData(var Request, var ProgramID): a FormSet document as text.
  server.Method("GetWebserviceXNData", [&s](std::vector<Variant>& a) {
    Arg(a, 1, "GetWebserviceXNData");
    s.Login();
    return Variant(AnsiString());
  });
}

}  // namespace tallyqs
