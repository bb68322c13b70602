// A host installation with a language folder for the interface code page,
// the language files of tests/fixtures/lang put into it by name, and a small
// form of our own (TLocTestForm, a TKVForm) with a label, a memo, a combo box
// and a list view.
#pragma once

#include <string>

#include "platform/forms/comctrls.h"
#include "support/test_install.h"
#include "ui/kv_form.h"

class TLocTestForm : public TKVForm {
  KV_CLASS(TLocTestForm, TKVForm)
 public:
  explicit TLocTestForm(TComponent* owner);
  void AfterConstruction() override;
  TLabel* lblTitle = nullptr;
  TMemo* memNotes = nullptr;       // one line
  TComboBox* cboKind = nullptr;    // one item, selected
  TListView* lvwAssets = nullptr;  // two columns, one item
};

class LangInstall {
 public:
  // The language folder (CHS for "936", CHT for "950") is made unless `withFolder` is false.
  explicit LangInstall(HostInstallOptions options = {}, bool withFolder = true);
  // The host folder with a trailing "/".
  std::string HostFolder() const;
  // The language folder of the interface code page, with a trailing "/".
  std::string LangFolder() const { return langFolder_; }
  // Copies the fixture file into the language folder under the name.
  void Put(const std::string& fixture, const std::string& asName) const;
  void Write(const std::string& name, const std::string& bytes) const;
  void Remove(const std::string& name) const;

 private:
  TestInstall install_;
  std::string langFolder_;
};

// The fixture file's full name.
std::string LangFixture(const std::string& name);
std::string ReadFileText(const std::string& path);
