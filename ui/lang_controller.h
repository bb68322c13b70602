// The language controller every form owns (as LangController): it opens the
// language file of a class (an XML document in the language folder of the
// user-interface code page) and hands it to the reader that applies it to a
// component and everything the component owns. Keyed texts are read from the
// same files with a built-in default.
#pragma once

#include "platform/classes/component.h"
#include "platform/rtl/stringlist.h"
#include "ui/code_converter.h"

KV_DECLARE_EXCEPTION(LanguageControllerError, Exception);

class TLanguageController : public TComponent {
  KV_CLASS(TLanguageController, TComponent)
 public:
  explicit TLanguageController(TComponent* owner);

  bool Active() const { return active_; }
  void SetActive(bool active);
  const AnsiString& FileName() const { return fileName_; }
  void SetFileName(const AnsiString& name);
  TStringList* ExcludeControls() { return &excludeControls_; }
  void Loaded() override;

  // Applies the open document to the component and everything it owns.
  void ReadComponent(TComponent* component);

  TNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;

 protected:
  virtual void DoAfterClose() { AfterClose.Fire(this); }
  virtual void DoAfterOpen() { AfterOpen.Fire(this); }
  virtual void DoBeforeClose() { BeforeClose.Fire(this); }
  virtual void DoBeforeOpen() { BeforeOpen.Fire(this); }

 private:
  AnsiString fileName_;
  TStringList excludeControls_;
  bool active_ = false;
  bool streamedActive_ = false;
};

class TKvLangController : public TLanguageController {
  KV_CLASS(TKvLangController, TLanguageController)
 public:
  explicit TKvLangController(TComponent* owner);
  TDesignType DesignType() const { return designType_; }
  void SetDesignType(TDesignType t) { designType_ = t; }
  const AnsiString& LangPackageName() const { return langPackageName_; }
  void SetLangPackageName(const AnsiString& name);

 private:
  TDesignType designType_ = dtClient;
  AnsiString langPackageName_;
};

// "936" -> "CHS", "950" -> "CHT", "437" -> "ENG", else empty.
AnsiString CodePageToLangName(const AnsiString& codePage);
AnsiString GetClientLangFolder();
AnsiString GetServerLangFolder();
AnsiString GetLangFolder(bool server);
// The Msg attribute of the first element named `key` in the file, else the default.
AnsiString ReadLangMsg(const AnsiString& fileName, const AnsiString& key, const AnsiString& defaultText);
AnsiString GetLangMessage(bool server, const AnsiString& className, const AnsiString& key,
                          const AnsiString& defaultText);
