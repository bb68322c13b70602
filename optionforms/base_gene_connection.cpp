// The application-server connection and the user's rights.
#include "lib/host_config.h"
#include "lib/string_helpers.h"
#include "lib/variant_helpers.h"
#include "optionforms/base_gene.h"
#include "platform/automation/ole_objects.h"
#include "platform/db/socket_connection.h"

bool TfrmBaseGene::PrepareConnection(TSocketConnection* Connection, TSimpleObjectBroker*) {
  try {
    if (!Connection) return false;
    Connection->SetConnected(false);
    AnsiString pending;
    {
      TOrvastoIniC ini;
      if (!MsgCodes.empty()) {
        pending = MsgCodes;
      } else if (ini.ServerList.IsArray() && ini.ServerList.DimCount() == 2) {
        Connection->SetAddress(ini.ServerList.At(0, ini.ServerList.LowBound(2)).AsString());
        Connection->SetObjectBroker(nullptr);
        Connection->SetPort(ini.ServerList.At(1, ini.ServerList.LowBound(2)).AsInteger());
      }
    }
    if (!pending.empty()) {
      CollectMessage(pending);
      return false;
    }
    return true;
  } catch (const Exception& e) {
    CollectException(e.Message());
    return false;
  }
}

bool TfrmBaseGene::ConnectAppServer() {
  try {
    AppServer = Variant();
    if (MainMidas->Connected()) MainMidas->SetConnected(false);
    LocalAppServer = IsLocalHost(MainMidas->Address());
    if (LocalAppServer) {
      Variant server = CreateOleObject(MainMidas->ServerName());
      MainMidas->SetAppServer(server);
      AppServer = server;
    } else {
      MainMidas->SetConnected(true);
      if (MainMidas->Connected()) AppServer = MainMidas->AppServer();
    }
    return true;
  } catch (const Exception& e) {
    CollectException(e.Message());
    return false;
  }
}

void TfrmBaseGene::ApplyPowerData(const Variant& Data) {
  RightsText = GetToken(VarToStr(Data[1]), ",", 4);
  // Rights fail closed: a right is granted only by a rights text that says so.
  CostRight = RightsText.size() >= 7 && RightsText[6] != 'N';
  ExtraRight = RightsText.size() >= 8 && RightsText[7] != 'N';
  RightsElement2 = VarToStr(Data[2]);
  UserGroup = VarToStr(Data[3]);
  BaseLimited = PackVarArrayText(VarToStr(Data[4]), Data[5]);
  ApplyRights();
}

bool TfrmBaseGene::RunServerProgram(const AnsiString&, const AnsiString&, const AnsiString&, const AnsiString&,
                                    const AnsiString&, const AnsiString&, const AnsiString&, const AnsiString&,
                                    const Variant&, int, const AnsiString&) {
  // Server-side program libraries come with the client file update.
  return false;
}
