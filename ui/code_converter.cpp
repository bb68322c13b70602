/*
 * Reads the code page settings once, at construction, and from then on converts values between
 * GB2312 and BIG5. ConvertVariant is the centre: it handles single values itself and sends arrays
 * to ConvertVariantArray, which recurses for nested ones. FromUI and UIToDB use it for the way
 * back and swallow failures. The conversions depend on translator_, and a null one means that
 * values pass through unchanged.
 */
#include "ui/code_converter.h"

#include "lib/host_config.h"
#include "platform/forms/forms.h"
#include "platform/graphics/charsets.h"

const TEnumInfo kDesignTypeInfo{"TDesignType", {"dtClient", "dtServer"}};

KV_REGISTER_CLASS(TCodeConverter) {
  c.Enum("DesignType", &TCodeConverter::DesignType, &TCodeConverter::SetDesignType, kDesignTypeInfo, dtClient);
}

TCodeConverter::TCodeConverter(TComponent* owner) : TComponent(owner) { ReadSettings(); }

TCodeConverter::~TCodeConverter() { FreeAndNil(translator_); }

// The settings come from the client configuration: they are read while the
// form resource is read, before it could set DesignType.
void TCodeConverter::ReadSettings() {
  TOrvastoIniC ini;
  systemCodePage_ = ini.SystemCodePage;
  uiCodePage_ = ini.UICodePage.empty() ? systemCodePage_ : ini.UICodePage;
  uiMode_ = ini.UIMode;
  uiDBMode_ = ini.UIDBMode;
  // Mode 0 leaves translator_ null, which turns off the database conversions too, whatever
  // uiDBMode_ holds.
  if (uiMode_ != 0) translator_ = Create<TTranslator>(ini.HostPath);
}

Variant TCodeConverter::ConvertVariant(uint8_t direction, const Variant& value) const {
  const Variant& v = value.Deref();
  if (direction == 0 || !translator_ || v.IsEmptyOrNull()) return v;
  if (v.IsArray()) return ConvertVariantArray(direction, v);
  if (direction == 1) return Variant(translator_->ToGB(VarToStr(v)));
  if (direction == 2) return Variant(translator_->ToBIG5(VarToStr(v)));
  return v;
}

Variant TCodeConverter::ConvertVariantArray(uint8_t direction, const Variant& array) const {
  Variant r = array.Deref();
  if (!r.IsArray() || !translator_) return r;
  if (r.DimCount() == 1) {
    // The direction is checked here because the element conversion below treats everything other
    // than 1 as the way to BIG5.
    if (direction != 1 && direction != 2) return r;
    for (int i = r.LowBound(); i <= r.HighBound(); ++i) {
      Variant& e = r[i];
      const Variant& item = e.Deref();
      if (item.IsArray()) {
        e = ConvertVariantArray(direction, item);
      } else if (!item.IsNull()) {  // Null has no text form and stays; Empty becomes empty text
        AnsiString text = VarToStr(item);
        e = Variant(direction == 1 ? translator_->ToGB(text) : translator_->ToBIG5(text));
      }
    }
  } else if (r.DimCount() == 2) {
    // Elements go through ConvertVariant here, so an Empty element stays Empty, whereas the
    // one-dimensional branch turns it into an empty text. Arrays nested in an element are still
    // converted.
    for (int i = r.LowBound(1); i <= r.HighBound(1); ++i)
      for (int j = r.LowBound(2); j <= r.HighBound(2); ++j) r.At(i, j) = ConvertVariant(direction, r.At(i, j));
  }
  // An array of three or more dimensions matches neither branch and comes back unconverted.
  return r;
}

Variant TCodeConverter::FromUI(const Variant& value) const {
  try {
    // The mode is the direction towards the interface, so the way back uses the other one: with
    // mode 1 (BIG5 to GB2312) the value returns with direction 2. Any other mode, like a caught
    // failure, reaches the final return with the value as given.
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

AnsiString TCodeConverter::ConvertText(uint8_t direction, const AnsiString& text) const {
  return VarToStr(ConvertVariant(direction, Variant(text)));
}

AnsiString TCodeConverter::ConvertByMode(const AnsiString& text) const {
  if (uiMode_ == 1) return StrToGB(text);
  if (uiMode_ == 2) return StrToBIG5(text);
  return text;
}

void TCodeConverter::SetUIFont(uint8_t mode, TFont* font) const {
  if (!font) return;
  switch (mode) {
    case 0:
    case 1:
    case 4:
      font->SetName("SimSun");
      font->SetCharset(GB2312_CHARSET);
      break;
    case 2:
    case 3:
      font->SetName("SimSun");
      font->SetCharset(CHINESEBIG5_CHARSET);
      break;
    default: break;
  }
}

int TCodeConverter::ConvMessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons) const {
  if (text.empty()) return 0;
  AnsiString shown = text;
  if (uiCodePage_ == "936" || systemCodePage_ == "936") shown += "      ";
  TMessageForm* dlg = CreateMessageDialog(shown, type, buttons);
  try {
    // An owner that is not a form gives nullptr here; the dialog is still shown, but without a
    // borrowed caption. A minimized owner form is restored before the dialog opens.
    auto* form = dynamic_cast<TCustomForm*>(Owner());
    if (form && form->WindowState() == wsMinimized) form->SetWindowState(wsNormal);
    if (form) dlg->SetCaption(form->Caption());
    SetUIFont(uiMode_, dlg->Font());
    int result = dlg->ShowModal();
    dlg->Free();
    return result;
  } catch (...) {
    // The dialog belongs to this method, so it is freed on the failing path as well before the
    // exception passes on.
    dlg->Free();
    throw;
  }
}
