#include "ui/code_converter.h"

#include "lib/host_config.h"
#include "platform/forms/forms.h"
#include "platform/graphics/charsets.h"
#include "platform/rtl/codepage.h"

const TEnumInfo kDesignTypeInfo{"TDesignType", {"dtClient", "dtServer"}};

KV_REGISTER_CLASS(TTranslator) {}

TTranslator::TTranslator() = default;

AnsiString TTranslator::ToGB(const AnsiString& text) const { return rtl::ConvertBig5ToGB2312(text, "?"); }
AnsiString TTranslator::ToBIG5(const AnsiString& text) const { return rtl::ConvertGB2312ToBig5(text, "?"); }

KV_REGISTER_CLASS(TCodeConverter) {
  c.Enum("DesignType", &TCodeConverter::DesignType, &TCodeConverter::SetDesignType, kDesignTypeInfo, dtClient);
}

TCodeConverter::TCodeConverter(TComponent* owner) : TComponent(owner) { ReadSettings(); }

TCodeConverter::~TCodeConverter() { delete translator_; }

void TCodeConverter::SetDesignType(TDesignType t) { designType_ = t; }

void TCodeConverter::ReadSettings() {
  TOrvastoIniC ini;
  systemCodePage_ = ini.SystemCodePage;
  uiCodePage_ = ini.UICodePage.empty() ? systemCodePage_ : ini.UICodePage;
  uiMode_ = ini.UIMode;
  uiDBMode_ = ini.UIDBMode;
  if (uiMode_ != 0 && !translator_) translator_ = Create<TTranslator>();
}

void TCodeConverter::ConvertForm(TCustomForm*) {
  // Texts and fonts stay as they are while the user interface needs no conversion.
}

Variant TCodeConverter::ConvertVariant(uint8_t direction, const Variant& value) const {
  if (direction != 1 && direction != 2) return value;
  const Variant& v = value.Deref();
  if (v.IsArray()) {
    Variant r = v;
    if (r.DimCount() == 1) {
      for (int i = r.LowBound(); i <= r.HighBound(); ++i) r[i] = ConvertVariant(direction, r[i]);
    } else if (r.DimCount() == 2) {
      for (int i = r.LowBound(1); i <= r.HighBound(1); ++i)
        for (int j = r.LowBound(2); j <= r.HighBound(2); ++j) r.At(i, j) = ConvertVariant(direction, r.At(i, j));
    }
    return r;
  }
  if (v.BaseType() != varString && v.BaseType() != varOleStr) return v;
  AnsiString text = v.AsString();
  AnsiString converted = direction == 1 ? rtl::ConvertBig5ToGB2312(text, "?") : rtl::ConvertGB2312ToBig5(text, "?");
  return v.BaseType() == varOleStr ? Variant(rtl::AnsiToWide(converted)) : Variant(converted);
}

Variant TCodeConverter::FromUI(const Variant& value) const {
  try {
    if (uiMode_ == 1) return ConvertVariant(2, value);
    if (uiMode_ == 2) return ConvertVariant(1, value);
  } catch (...) {
  }
  return value;
}

Variant TCodeConverter::UIToDB(const Variant& value) const {
  try {
    if (uiDBMode_ == 1) return ConvertVariant(2, value);
    if (uiDBMode_ == 2) return ConvertVariant(1, value);
  } catch (...) {
  }
  return value;
}

AnsiString TCodeConverter::StrToGB(const AnsiString& text) const {
  if (text.empty() || !translator_) return text;
  return translator_->ToGB(text);
}

AnsiString TCodeConverter::StrToBIG5(const AnsiString& text) const {
  if (text.empty() || !translator_) return text;
  return translator_->ToBIG5(text);
}

void TCodeConverter::SetUIFont(uint8_t mode, TFont* font) const {
  if (!font) return;
  if (mode == 2) {
    font->SetName(rtl::FromUtf8("細明體", rtl::CP_BIG5));
    font->SetCharset(CHINESEBIG5_CHARSET);
  } else if (mode == 4) {
    font->SetName(GB("宋体"));
    font->SetCharset(GB2312_CHARSET);
  }
}

int TCodeConverter::ConvMessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons) const {
  if (text.empty()) return 0;
  return MessageDlg(text, type, buttons, 0);
}
