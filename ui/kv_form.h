// TKVForm: the base of the plug-in's forms. Every form owns one code converter
// and one language controller, gets its fonts and disabled glyphs set when it
// is created, applies the language files of its class chain each time it is
// shown, and offers the message, code-page and keyed-text services that the
// option and format forms call.
#pragma once

#include "platform/forms/forms.h"
#include "ui/code_converter.h"
#include "ui/lang_controller.h"

class TKVForm : public TForm {
  KV_CLASS(TKVForm, TForm)
 public:
  explicit TKVForm(TComponent* owner);

  TCodeConverter* KvConverter = nullptr;
  TKvLangController* LangController = nullptr;
  bool FormConverted = false;
  bool ApplyLanguageOnShow = false;

  virtual void ApplyLanguage(TComponent* component, bool wholeChain);
  virtual void ApplyDerivedLanguage(TComponent* component, bool wholeChain);

  void ConvertFormOnce();
  int ConvMessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons);
  AnsiString GetSystemCodePage() const;
  AnsiString GetUICodePage() const;
  uint8_t GetUIMode() const;
  uint8_t GetUIDBMode() const;
  TTranslator* GetTranslator() const;
  void GetLangText(const AnsiString& className, const AnsiString& key, const AnsiString& defaultText,
                   bool convertDefault, AnsiString& output);
  // The keyed text as a result (the same rules as GetLangText).
  AnsiString LangText(const AnsiString& className, const AnsiString& key, const AnsiString& defaultText,
                      bool convertDefault = true);
  void ApplyFormLanguage(bool wholeChain);

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  void ApplyChain(TComponent* component, bool wholeChain, TClass stopBefore);
};
