/*
 * Opens XML language files in two ways. For whole components, a controller turns a package name
 * into a path, SetActive loads the document and builds a reader on it, and GetReader hands that
 * reader out until the next close. For single messages, GetLangMessage loads the file itself at
 * each call, uses no controller, and falls back to the caller's default text. Both find their
 * folder through the client or server settings, from the host path and the UI code page.
 */
#include "ui/lang_controller.h"

#include "lib/host_config.h"
#include "platform/os/files.h"
#include "platform/rtl/format.h"

namespace {
const char kCannotFindFile[] = "Cannot Find File %s!";
const char kNoActiveController[] = "No active LanguageController!";
}  // namespace

KV_REGISTER_CLASS(TLanguageController) {
  c.Bool("Active", &TLanguageController::Active, &TLanguageController::SetActive, false);
  c.Event("AfterClose", &TLanguageController::AfterClose);
  c.Event("AfterOpen", &TLanguageController::AfterOpen);
  c.Event("BeforeClose", &TLanguageController::BeforeClose);
  c.Event("BeforeOpen", &TLanguageController::BeforeOpen);
  c.Event("AfterLoadComponent", &TLanguageController::AfterLoadComponent, "TLoadComponentEvent");
  c.Event("BeforeLoadComponent", &TLanguageController::BeforeLoadComponent, "TLoadComponentEvent");
  c.Strings("ExcludeControls", &TLanguageController::ExcludeControls);
}

KV_REGISTER_CLASS(TKvLangController) {
  c.Str("LangPackageName", &TKvLangController::LangPackageName, &TKvLangController::SetLangPackageName);
  c.Enum("DesignType", &TKvLangController::DesignType, &TKvLangController::SetDesignType, kDesignTypeInfo,
         dtClient);
}

TLanguageController::TLanguageController(TComponent* owner) : TComponent(owner) {
  excludeControls_.OnChange = [this] {
    // Passes later edits of the list on to a reader that is already open.
    if (reader_) reader_->SetExcludeControls(&excludeControls_);
  };
}

TLanguageController::~TLanguageController() {
  // Unhooked first, because the handler captures this object and must not run while it is being
  // destroyed.
  excludeControls_.OnChange = nullptr;
  Drop();
}

// There is no separate flag: a loaded document without a root element counts as inactive.
bool TLanguageController::Active() const { return document_ && document_->DocumentElement(); }

void TLanguageController::Drop() {
  FreeAndNil(reader_);
  document_.reset();
}

void TLanguageController::SetActive(bool active) {
  if (HasState(csLoading)) {
    // Only remembered while the form resource is read, since the file name may not have been read
    // yet; Loaded opens the file afterwards.
    streamedActive_ = active;
    return;
  }
  if (active == Active()) return;
  if (active) {
    DoBeforeOpen();
    // Needed although Active() is false: a document without a root may still be held here together
    // with its reader.
    Drop();
    // The name is empty when SetLangPackageName found no language folder.
    if (fileName_.empty()) RaiseLanguageError(rtl::Format(kCannotFindFile, {Variant(fileName_)}));
    XmlDocumentPtr doc = LoadXMLFile(fileName_);
    if (doc->ParseError().ErrorCode != 0) RaiseLanguageError(rtl::WideToAnsi(doc->ParseError().Reason));
    // Kept only after the parse check, so a failed opening leaves the controller inactive.
    document_ = doc;
    reader_ = Create<TLangReader>(document_);
    reader_->SetExcludeControls(&excludeControls_);
    // The two handlers are handed over only at opening; one assigned while the file is open takes
    // effect at the next opening.
    reader_->BeforeLoadComponent = BeforeLoadComponent;
    reader_->AfterLoadComponent = AfterLoadComponent;
    DoAfterOpen();
  } else {
    DoBeforeClose();
    Drop();
    DoAfterClose();
  }
}

void TLanguageController::SetFileName(const AnsiString& name) {
  if (name == fileName_) return;
  // Changed before the closing, so BeforeClose and AfterClose handlers already see the new name.
  // The new file is not opened here; that takes a call of SetActive(true).
  fileName_ = name;
  // While a form resource is read nothing is open yet, and Active as read stays remembered.
  if (!HasState(csLoading)) SetActive(false);
}

void TLanguageController::SetExcludeControls(const TStringList* names) {
  if (names) excludeControls_.Assign(*names);
  else excludeControls_.Clear();
  if (reader_) reader_->SetExcludeControls(&excludeControls_);
}

TLangReader* TLanguageController::GetReader() const {
  // Raises instead of returning null, so callers can use the result directly. The reader belongs
  // to the controller and is freed when it closes.
  if (!Active() || !reader_) RaiseLanguageError(kNoActiveController);
  return reader_;
}

void TLanguageController::Loaded() {
  TComponent::Loaded();
  if (streamedActive_) SetActive(true);
}

TKvLangController::TKvLangController(TComponent* owner) : TLanguageController(owner) {}

void TKvLangController::SetLangPackageName(const AnsiString& name) {
  if (name == langPackageName_) return;
  langPackageName_ = name;
  AnsiString folder = GetLangFolder(designType_ == dtServer);
  SetFileName(folder.empty() ? AnsiString() : folder + name + ".Lng");
}

AnsiString CodePageToLangName(const AnsiString& codePage) {
  if (codePage == "936") return "CHS";
  if (codePage == "950") return "CHT";
  if (codePage == "437") return "ENG";
  // An unlisted code page has no folder, so message lookups return their default text.
  return {};
}

namespace {
AnsiString LangFolderOf(const TOrvastoIniFields& ini) {
  AnsiString name = CodePageToLangName(ini.UICodePage);
  if (name.empty() || ini.HostPath.empty()) return {};
  // HostPath must end with a backslash, as it is joined directly: "D:\App\" with code page 936
  // gives "D:\App\MultiLanguage\CHS\".
  AnsiString folder = ini.HostPath + "MultiLanguage\\" + name + "\\";
  return os::DirectoryExists(folder) ? folder : AnsiString();
}
}  // namespace

AnsiString GetClientLangFolder() { return LangFolderOf(TOrvastoIniC()); }
AnsiString GetServerLangFolder() { return LangFolderOf(TOrvastoIniS()); }
AnsiString GetLangFolder(bool server) { return server ? GetServerLangFolder() : GetClientLangFolder(); }

XmlDocumentPtr LoadXMLFile(const AnsiString& fileName) {
  auto doc = std::make_shared<XmlDocument>();
  // Parse errors are not raised here; SetActive checks ParseError, and ReadLangMsg treats a
  // missing root as no match.
  doc->Load(fileName);
  return doc;
}

void RaiseLanguageError(const AnsiString& message) { throw LanguageControllerError(message); }

AnsiString ReadLangMsg(const AnsiString& fileName, const AnsiString& key, const AnsiString& defaultText) {
  if (!os::FileExists(fileName)) return defaultText;
  XmlNode node;
  try {
    // The key is a literal of the expression, never a part of it.
    WideString path = u"//*[name()=" + xml::XPathLiteral(rtl::AnsiToWide(key)) + u"]/@Msg";
    XmlDocumentPtr doc = LoadXMLFile(fileName);
    if (XmlNode root = doc->DocumentElement()) node = root.SelectSingleNode(path);
  } catch (...) {
    // Any failure in loading or searching ends as "not found", so a damaged file yields the
    // default text instead of an exception.
    node = XmlNode();
  }
  if (!node) return defaultText;
  return GetAttributeText(node);
}

AnsiString GetLangMessage(bool server, const AnsiString& className, const AnsiString& key,
                          const AnsiString& defaultText) {
  AnsiString folder = GetLangFolder(server);
  if (folder.empty()) return defaultText;
  // The class name doubles as the file name, so each class has its messages in a file of its own.
  return ReadLangMsg(folder + className + ".Lng", key, defaultText);
}

AnsiString GetLangMessageFmt(bool server, const AnsiString& className, const AnsiString& key,
                             const AnsiString& defaultText, const std::vector<Variant>& args) {
  // The text from the file serves as the format string, so its placeholders must fit args just as
  // those of the default text do.
  return rtl::Format(GetLangMessage(server, className, key, defaultText), args);
}
