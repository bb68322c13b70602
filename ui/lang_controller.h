// The language controller every form owns (as LangController): it opens the
// language file of a class (an XML document in the language folder of the
// user-interface code page) and hands it to the reader that applies it to a
// component and everything the component owns (lang_reader.h). Keyed texts
// are read from the same files with a built-in default.
//
// Language folder: the host folder + "MultiLanguage\" + CHS, CHT or ENG (by
// UICodePage 936, 950, 437) + "\"; empty when the code page has no language
// name or the folder does not exist. Language files are read only from there:
// with no folder there is no language file.
#pragma once

#include <vector>

#include "platform/classes/component.h"
#include "platform/rtl/stringlist.h"
#include "platform/xml/xml_document.h"
#include "ui/code_converter.h"
#include "ui/lang_reader.h"

KV_DECLARE_EXCEPTION(LanguageControllerError, Exception);

class TLanguageController : public TComponent {
  KV_CLASS(TLanguageController, TComponent)
 public:
  explicit TLanguageController(TComponent* owner);
  ~TLanguageController() override;

  // True while a document is open. Setting True opens FileName (nothing when
  // a document is open): an empty name raises "Cannot Find File %s!", a file
  // that does not parse raises with the parser's reason and leaves the
  // controller closed. While the controller is read from a form resource the
  // value is only remembered, and Loaded applies it.
  bool Active() const;
  void SetActive(bool active);
  // Setting another name closes the open document.
  const AnsiString& FileName() const { return fileName_; }
  void SetFileName(const AnsiString& name);
  // Names of components the reader skips; changes reach an open reader at once.
  TStringList* ExcludeControls() { return &excludeControls_; }
  void SetExcludeControls(const TStringList* names);
  // The open document's reader; raises "No active LanguageController!" when closed.
  TLangReader* GetReader() const;
  void Loaded() override;

  TNotifyEvent AfterClose, AfterOpen, BeforeClose, BeforeOpen;
  // Handed to the reader when a document is opened (later changes do not reach it).
  TLoadComponentEvent AfterLoadComponent, BeforeLoadComponent;

 protected:
  virtual void DoAfterClose() { AfterClose.Fire(this); }
  virtual void DoAfterOpen() { AfterOpen.Fire(this); }
  virtual void DoBeforeClose() { BeforeClose.Fire(this); }
  virtual void DoBeforeOpen() { BeforeOpen.Fire(this); }
  virtual void DoAfterLoadComponent(TComponent* c, const XmlNode& node) { AfterLoadComponent.Fire(c, node); }
  virtual void DoBeforeLoadComponent(TComponent* c, const XmlNode& node) { BeforeLoadComponent.Fire(c, node); }

 private:
  void Drop();
  AnsiString fileName_;
  XmlDocumentPtr document_;
  TStringList excludeControls_;
  TLangReader* reader_ = nullptr;
  bool streamedActive_ = false;
};

class TKvLangController : public TLanguageController {
  KV_CLASS(TKvLangController, TLanguageController)
 public:
  explicit TKvLangController(TComponent* owner);
  TDesignType DesignType() const { return designType_; }
  void SetDesignType(TDesignType t) { designType_ = t; }
  // Setting another name sets FileName to the language folder + name + ".Lng"
  // (empty when there is no language folder).
  const AnsiString& LangPackageName() const { return langPackageName_; }
  void SetLangPackageName(const AnsiString& name);

 private:
  TDesignType designType_ = dtClient;
  AnsiString langPackageName_;
};

// "936" -> "CHS", "950" -> "CHT", "437" -> "ENG", else empty.
AnsiString CodePageToLangName(const AnsiString& codePage);
// The language folder of the client (server) configuration, read anew on each call.
AnsiString GetClientLangFolder();
AnsiString GetServerLangFolder();
AnsiString GetLangFolder(bool server);
// The Msg attribute of the first element named `key` in the file, else the
// default (a missing, unreadable or malformed file too); an empty Msg is empty text.
AnsiString ReadLangMsg(const AnsiString& fileName, const AnsiString& key, const AnsiString& defaultText);
// ReadLangMsg on the language file of the class; the default without a language folder.
AnsiString GetLangMessage(bool server, const AnsiString& className, const AnsiString& key,
                          const AnsiString& defaultText);
// GetLangMessage used as a format for the arguments (Format's checked
// directives); a text that does not fit the arguments raises EConvertError.
AnsiString GetLangMessageFmt(bool server, const AnsiString& className, const AnsiString& key,
                             const AnsiString& defaultText, const std::vector<Variant>& args);
// A new document loaded from the file (its ParseError tells whether it parsed).
XmlDocumentPtr LoadXMLFile(const AnsiString& fileName);
[[noreturn]] void RaiseLanguageError(const AnsiString& message);
