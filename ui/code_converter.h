// The code converter every form owns (as KvConverter): the installation's code
// pages and modes, value conversion between program, database and
// user-interface code pages, and message dialogs in the user-interface font.
//
// Directions: 1 = BIG5 to GB2312, 2 = GB2312 to BIG5, any other value = none.
#pragma once

#include <cstdint>

#include "platform/classes/component.h"
#include "platform/forms/dialogs.h"
#include "platform/graphics/font.h"

class TCustomForm;

enum TDesignType : uint8_t { dtClient, dtServer };

// Conversion between GB2312 and BIG5 texts, through the language library.
class TTranslator : public TObject {
  KV_CLASS(TTranslator, TObject)
 public:
  TTranslator();
  AnsiString ToGB(const AnsiString& text) const;
  AnsiString ToBIG5(const AnsiString& text) const;
};

class TCodeConverter : public TComponent {
  KV_CLASS(TCodeConverter, TComponent)
 public:
  explicit TCodeConverter(TComponent* owner);
  ~TCodeConverter() override;

  TTranslator* Translator() const { return translator_; }
  const AnsiString& SystemCodePage() const { return systemCodePage_; }
  const AnsiString& UICodePage() const { return uiCodePage_; }
  uint8_t UIMode() const { return uiMode_; }
  uint8_t UIDBMode() const { return uiDBMode_; }
  TDesignType DesignType() const { return designType_; }
  void SetDesignType(TDesignType t);

  // Converts the form's texts, fonts and control styles for the user interface.
  void ConvertForm(TCustomForm* form);
  Variant ConvertVariant(uint8_t direction, const Variant& value) const;
  Variant ToUI(const Variant& value) const { return ConvertVariant(uiMode_, value); }
  Variant FromUI(const Variant& value) const;
  Variant DBToUI(const Variant& value) const { return ConvertVariant(uiDBMode_, value); }
  Variant UIToDB(const Variant& value) const;
  AnsiString StrToGB(const AnsiString& text) const;
  AnsiString StrToBIG5(const AnsiString& text) const;
  // The face and character set of the user-interface font for a mode.
  void SetUIFont(uint8_t mode, TFont* font) const;
  // A modal message dialog; 0 when the text is empty.
  int ConvMessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons) const;

 private:
  void ReadSettings();
  TTranslator* translator_ = nullptr;
  AnsiString systemCodePage_ = "936";
  AnsiString uiCodePage_ = "936";
  uint8_t uiMode_ = 0;
  uint8_t uiDBMode_ = 0;
  TDesignType designType_ = dtClient;
};

extern const TEnumInfo kDesignTypeInfo;
