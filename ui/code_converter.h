// The code converter every form owns (as KvConverter): the installation's code
// pages and modes, the conversion of a whole form's texts and fonts, value
// conversion between program, database and user-interface code pages, and
// message dialogs in the user-interface font.
//
// Directions: 1 = BIG5 to GB2312, 2 = GB2312 to BIG5, any other value = none.
// UIMode is the direction from program text to the user interface, UIDBMode
// the one from database text to the user interface. The translator (and with
// it the language library) exists only when UIMode is not 0; without it every
// conversion leaves its value as it is.
#pragma once

#include <cstdint>

#include "platform/classes/component.h"
#include "platform/forms/dialogs.h"
#include "platform/graphics/font.h"
#include "ui/translator.h"

class TCustomForm;

enum TDesignType : uint8_t { dtClient, dtServer };

class TCodeConverter : public TComponent {
  KV_CLASS(TCodeConverter, TComponent)
 public:
  // Reads the client configuration; makes the translator when UIMode is not 0
  // (its failure to load the language library passes on).
  explicit TCodeConverter(TComponent* owner);
  ~TCodeConverter() override;

  TTranslator* Translator() const { return translator_; }
  const AnsiString& SystemCodePage() const { return systemCodePage_; }
  const AnsiString& UICodePage() const { return uiCodePage_; }
  uint8_t UIMode() const { return uiMode_; }
  uint8_t UIDBMode() const { return uiDBMode_; }
  TDesignType DesignType() const { return designType_; }
  void SetDesignType(TDesignType t) { designType_ = t; }

  // Converts the form's texts, fonts and control styles for the user interface
  // (form_conversion.cpp). Converting twice converts twice.
  void ConvertForm(TCustomForm* form);

  // The value converted in a direction: texts (and the text form of numbers,
  // dates and Booleans) become converted texts; Empty and Null stay; arrays
  // are converted element by element (ConvertVariantArray). Failures pass on.
  Variant ConvertVariant(uint8_t direction, const Variant& value) const;
  Variant ConvertVariantArray(uint8_t direction, const Variant& array) const;
  Variant ToUI(const Variant& value) const { return ConvertVariant(uiMode_, value); }
  Variant DBToUI(const Variant& value) const { return ConvertVariant(uiDBMode_, value); }
  // Back from the user interface; any failure gives the value unchanged.
  Variant FromUI(const Variant& value) const;
  Variant UIToDB(const Variant& value) const;
  AnsiString StrToGB(const AnsiString& text) const;
  AnsiString StrToBIG5(const AnsiString& text) const;

  // The face and character set of the user-interface font for a mode: modes 0,
  // 1 and 4 "SimSun" with GB2312 (134), modes 2 and 3 "SimSun" with BIG5
  // (136); other modes leave the font alone.
  void SetUIFont(uint8_t mode, TFont* font) const;
  // A modal message dialog captioned like the owner form, in the interface
  // font; its modal result, 0 (and no dialog) for an empty text.
  int ConvMessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons) const;

 private:
  void ReadSettings();
  // A text converted in a direction (a shorthand of ConvertVariant).
  AnsiString ConvertText(uint8_t direction, const AnsiString& text) const;
  // The text by UIMode with StrToGB (mode 1) or StrToBIG5 (mode 2).
  AnsiString ConvertByMode(const AnsiString& text) const;
  void ConvertComponent(TComponent* c);
  void ConvertGeneralProperties(TComponent* c);
  void ConvertByClass(TComponent* c);

  TTranslator* translator_ = nullptr;
  AnsiString systemCodePage_ = "936";
  AnsiString uiCodePage_ = "936";
  uint8_t uiMode_ = 0;
  uint8_t uiDBMode_ = 0;
  TDesignType designType_ = dtClient;
};

extern const TEnumInfo kDesignTypeInfo;
