// The application-server connection, the user's rights and the server-side programs.
#include "lib/client_update.h"
#include "lib/host_config.h"
#include "lib/server_program_folders.h"
#include "lib/string_helpers.h"
#include "lib/svr_controller.h"
#include "lib/variant_helpers.h"
#include "optionforms/base_gene.h"
#include "optionforms/base_gene_u.h"
#include "platform/automation/ole_objects.h"
#include "platform/db/socket_connection.h"
#include "platform/forms/application.h"
#include "platform/os/file_names.h"
#include "platform/os/files.h"
#include "platform/os/modules.h"
#include "platform/rtl/codepage.h"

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

namespace {

// The manager's file list for the library at Path, handed to the client file update.
bool UpdateServerProgram(const Variant& Manager, const AnsiString& Path) {
  AnsiString answer, error;
  try {
    answer = VarToStr(Manager.Call("GetFileList", {Variant::ArrayOf({rtl::LowerCase(os::ExtractFileName(Path))})}));
  } catch (const Exception&) {
    return false;
  }
  return UpdateFromFileList(answer, Path, error, true);
}

// A program name names a file of the folder, never a path.
bool IsPlainProgramName(const AnsiString& Name) {
  return !Name.empty() && Name.find_first_of("\\/:") == AnsiString::npos;
}

// The job array of the server controller.
Variant ServerJob(const AnsiString& v1, const AnsiString& v3, const AnsiString& v4, const AnsiString& v5,
                  const AnsiString& mode, const AnsiString& v8, const Variant& v9, int v10, const AnsiString& v11,
                  bool optionNamesReady, const AnsiString& uiCodePage) {
  const Variant spare;  // the element left to the program: none
  if (mode == "B") return Variant::ArrayOf({v1, v4, v5, v9, v8, v11, spare});
  return Variant::ArrayOf({v1, v3, v4, v5, v8, v9, v10, mode, v11, spare, optionNamesReady ? 1 : 0, uiCodePage});
}

}  // namespace

bool FindServerProgram(const Variant& Manager, const AnsiString& Name, const TStringList& Folders, AnsiString& Path) {
  if (!IsPlainProgramName(Name) || Folders.Count() == 0) return false;
  const AnsiString file = Name + kServerProgramSuffix;
  int fetchFolder = -1;
  for (int i = 0; i < Folders.Count(); ++i) {
    Path = Folders[i] + file;
    if (os::FileExists(Path) && UpdateServerProgram(Manager, Path)) return true;
    if (fetchFolder < 0 && rtl::UpperCase(Folders[i]).find("S_PKG") != AnsiString::npos) fetchFolder = i;
  }
  Path = Folders[fetchFolder < 0 ? 0 : fetchFolder] + file;
  // The update succeeds without fetching anything when it is switched off.
  return UpdateServerProgram(Manager, Path) && os::FileExists(Path);
}

bool TfrmBaseGene::RunServerProgram(const AnsiString& v1, const AnsiString& v2, const AnsiString& v3,
                                    const AnsiString& v4, const AnsiString& v5, const AnsiString& v6,
                                    const AnsiString& v7, const AnsiString& v8, const Variant& v9, int v10,
                                    const AnsiString& v11) {
  Application->ProcessMessages();
  TServerProgramFolders folders;
  AnsiString path;
  bool result = false;
  if (FindServerProgram(Manager, v2, folders.WorkDLLPaths, path)) {
    os::TModuleHandle module = os::LoadModule(path);
    if (!module) return false;
    auto getController = reinterpret_cast<TGetSvrControllerProc>(os::GetModuleSymbol(module, "GetSvrController"));
    if (TSvrBaseController* controller = getController ? getController() : nullptr) {
      Variant job = ServerJob(v1, v3, v4, v5, rtl::UpperCase(v7), v8, v9, v10, v11, OptionNamesReady, GetUICodePage());
      // Nothing of the library may escape it: it is released below.
      bool raised = false;
      try {
        controller->RunJob(job.OleCopy());
        result = true;
      } catch (const std::exception& e) {
        raised = true;
        CollectException(e.what());
      } catch (...) {
        raised = true;
        CollectException("The server program " + v2 + " failed");
      }
      try {
        AnsiString error = rtl::WideToAnsi(controller->GetErrorText());
        // An empty text clears the messages, but never the failure just collected.
        if (!raised || !rtl::Trim(error).empty()) CollectException(error);
      } catch (...) {
      }
      controller->Free();
    }
    // Always released: the rule that kept the library loaded on one Windows version has no counterpart here.
    os::FreeModule(module);
  }
  Application->ProcessMessages();
  return result;
}
