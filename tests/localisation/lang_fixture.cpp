/*
 * Builds the form and the host folders that the language tests work on. TLocTestForm fills itself
 * with controls right after construction, so a test starts from known captions, lines and items.
 * LangInstall picks one language folder from the code page in its constructor, and Put, Write and
 * Remove then act on that folder. Put goes through LangFixture and ReadFileText to Write, so a
 * fixture arrives byte for byte.
 */
#include "localisation/lang_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/classes/typeinfo.h"
#include "platform/forms/stdctrls.h"

KV_REGISTER_CLASS(TLocTestForm) {}

TLocTestForm::TLocTestForm(TComponent* owner) : TKVForm(owner) {}

void TLocTestForm::AfterConstruction() {
  TKVForm::AfterConstruction();
  lblTitle = Create<TLabel>(this);
  // The reader tests address the controls by these names as XML elements, so a renamed control
  // would no longer be found.
  lblTitle->SetName("lblTitle");
  lblTitle->SetCaption("Title");
  memNotes = Create<TMemo>(this);
  memNotes->SetName("memNotes");
  memNotes->Lines()->Add("one");
  cboKind = Create<TComboBox>(this);
  cboKind->SetName("cboKind");
  cboKind->Items()->Add("sale");
  cboKind->SetItemIndex(0);
  lvwAssets = Create<TListView>(this);
  lvwAssets->SetName("lvwAssets");
  lvwAssets->Columns()->Add()->SetCaption("Code");
  lvwAssets->Columns()->Add()->SetCaption("Name");
  lvwAssets->Items()->Add()->SetCaption("A001");
}

std::string LangFixture(const std::string& name) {
  const char* src = std::getenv("KV_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/fixtures/lang/" + name;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

LangInstall::LangInstall(HostInstallOptions options, bool withFolder) : install_(options) {
  const std::string& cp = options.uiCodePage;
  // Code pages other than 950 and 437 fall to CHS, so "936" gives host/MultiLanguage/CHS/ under
  // the install folder.
  std::string lang = cp == "950" ? "CHT" : cp == "437" ? "ENG" : "CHS";
  langFolder_ = HostFolder() + "MultiLanguage/" + lang + "/";
  if (withFolder) std::filesystem::create_directories(langFolder_);
}

std::string LangInstall::HostFolder() const { return install_.Folder() + "/host/"; }

void LangInstall::Put(const std::string& fixture, const std::string& asName) const {
  Write(asName, ReadFileText(LangFixture(fixture)));
}

void LangInstall::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(langFolder_ + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void LangInstall::Remove(const std::string& name) const { std::filesystem::remove(langFolder_ + name); }
