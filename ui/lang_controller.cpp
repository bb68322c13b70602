#include "ui/lang_controller.h"

#include "lib/host_config.h"
#include "platform/os/files.h"

KV_REGISTER_CLASS(TLanguageController) {
  c.Bool("Active", &TLanguageController::Active, &TLanguageController::SetActive, false);
  c.Strings("ExcludeControls", &TLanguageController::ExcludeControls);
  c.Event("BeforeOpen", &TLanguageController::BeforeOpen);
  c.Event("AfterOpen", &TLanguageController::AfterOpen);
  c.Event("BeforeClose", &TLanguageController::BeforeClose);
  c.Event("AfterClose", &TLanguageController::AfterClose);
}

KV_REGISTER_CLASS(TKvLangController) {
  c.Str("LangPackageName", &TKvLangController::LangPackageName, &TKvLangController::SetLangPackageName);
  c.Enum("DesignType", &TKvLangController::DesignType, &TKvLangController::SetDesignType, kDesignTypeInfo,
         dtClient);
}

TLanguageController::TLanguageController(TComponent* owner) : TComponent(owner) {}

void TLanguageController::SetActive(bool active) {
  if (HasState(csLoading)) {
    streamedActive_ = active;
    return;
  }
  if (active == active_) return;
  if (active) {
    DoBeforeOpen();
    if (!os::FileExists(fileName_)) throw LanguageControllerError("Cannot Find File " + fileName_ + "!");
    active_ = true;
    DoAfterOpen();
  } else {
    DoBeforeClose();
    active_ = false;
    DoAfterClose();
  }
}

void TLanguageController::SetFileName(const AnsiString& name) {
  if (name == fileName_) return;
  fileName_ = name;
  SetActive(false);
}

void TLanguageController::Loaded() {
  TComponent::Loaded();
  if (streamedActive_) SetActive(true);
}

void TLanguageController::ReadComponent(TComponent*) {
  if (!active_) throw LanguageControllerError("No active LanguageController!");
}

TKvLangController::TKvLangController(TComponent* owner) : TLanguageController(owner) {}

void TKvLangController::SetLangPackageName(const AnsiString& name) {
  if (name == langPackageName_) return;
  langPackageName_ = name;
  SetFileName(GetLangFolder(designType_ == dtServer) + name + ".Lng");
}

AnsiString CodePageToLangName(const AnsiString& codePage) {
  if (codePage == "936") return "CHS";
  if (codePage == "950") return "CHT";
  if (codePage == "437") return "ENG";
  return {};
}

namespace {
AnsiString LangFolderOf(const TOrvastoIniFields& ini) {
  AnsiString name = CodePageToLangName(ini.UICodePage);
  if (name.empty() || ini.HostPath.empty()) return {};
  AnsiString folder = ini.HostPath + "MultiLanguage\\" + name + "\\";
  return os::DirectoryExists(folder) ? folder : AnsiString();
}
}  // namespace

AnsiString GetClientLangFolder() { return LangFolderOf(TOrvastoIniC()); }
AnsiString GetServerLangFolder() { return LangFolderOf(TOrvastoIniS()); }
AnsiString GetLangFolder(bool server) { return server ? GetServerLangFolder() : GetClientLangFolder(); }

AnsiString ReadLangMsg(const AnsiString& fileName, const AnsiString& key, const AnsiString& defaultText) {
  (void)fileName;
  (void)key;
  return defaultText;
}

AnsiString GetLangMessage(bool server, const AnsiString& className, const AnsiString& key,
                          const AnsiString& defaultText) {
  AnsiString folder = GetLangFolder(server);
  // Language files are read only from the language folder.
  if (folder.empty()) return defaultText;
  return ReadLangMsg(folder + className + ".Lng", key, defaultText);
}
