/*
 * Prepares a form's components at creation, reads language files into them at showing, and passes
 * conversion and messages on to KvConverter. FormCreate sets the two flags that FormShow and
 * ConvertFormOnce test, so it has to run before them. Both language methods end in ApplyChain,
 * which takes LangController through naming, opening and reading for each class. Either helper may
 * be null: the code-page methods then return fixed defaults, and ApplyChain does nothing.
 */
#include "ui/kv_form.h"

#include <vector>

#include "lib/property_access.h"
#include "platform/forms/buttons.h"
#include "platform/os/files.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/kv_db_edit.h"
#include "ui/controls/select_panel.h"
#include "ui/disabled_glyph.h"
#include "ui/property_paths.h"

KV_REGISTER_CLASS(TKVForm) {
  c.Field("KvConverter", &TKVForm::KvConverter);
  c.Field("LangController", &TKVForm::LangController);
  c.Method<&TKVForm::FormCreate>("FormCreate");
  c.Method<&TKVForm::FormShow>("FormShow");
}

TKVForm::TKVForm(TComponent* owner) : TForm(owner) {}

namespace {

// The glyphs of the buttons a component holds (the first rule that matches its class).
struct GlyphButton {
  // Points into the button itself, so an entry must not outlive its button.
  TBitmap* glyph;
  int numGlyphs;
  std::function<void(int)> setNumGlyphs;
};

std::vector<GlyphButton> GlyphButtonsOf(TComponent* c) {
  std::vector<GlyphButton> out;
  auto speedButton = [&out](TSpeedButton* b) {
    // A null button adds no entry, so callers can pass on whatever the component returns.
    if (b) out.push_back({&b->Glyph(), b->NumGlyphs(), [b](int n) { b->SetNumGlyphs(n); }});
  };
  if (auto* edit = dynamic_cast<TKvBtnDBEdit*>(c)) {
    speedButton(edit->F2Button());
  } else if (auto* sb = dynamic_cast<TSpeedButton*>(c)) {
    speedButton(sb);
  } else if (auto* bb = dynamic_cast<TBitBtn*>(c)) {
    out.push_back({&bb->Glyph(), bb->NumGlyphs(), [bb](int n) { bb->SetNumGlyphs(n); }});
  } else if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
    for (TSpeedButton* b : {static_cast<TSpeedButton*>(panel->ListF2Button), static_cast<TSpeedButton*>(panel->DeleteButton),
                            static_cast<TSpeedButton*>(panel->ClearButton)})
      speedButton(b);
  }
  return out;
}

}  // namespace

void TKVForm::FormCreate(TObject*) {
  FormConverted = false;
  ApplyLanguageOnShow = true;
  // Without a converter GetUICodePage returns "936", so the fonts are left alone.
  const bool english = GetUICodePage() == "437";
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (HasPropByName(c, "ImeName")) SetStrPropByName(c, "ImeName", "");
    if (english && HasPropByName(c, "Font")) {
      TrySetPropertyByPath(c, "Font.Charset", 134);
      TrySetPropertyByPath(c, "Font.Name", "Tahoma");
    }
    for (auto& b : GlyphButtonsOf(c)) {
      // A count other than 1 means the bitmap already holds several images; doubling it again
      // would break their layout.
      if (b.numGlyphs != 1) continue;
      AddDisabledGlyph(b.glyph);
      // The count must follow the new width: a 16-pixel glyph is now 32 wide, and two images make
      // each 16 again.
      b.setNumGlyphs(2);
    }
  }
}

void TKVForm::FormShow(TObject*) {
  if (ApplyLanguageOnShow) ApplyFormLanguage(true);
}

void TKVForm::ApplyFormLanguage(bool wholeChain) { ApplyLanguage(this, wholeChain); }

void TKVForm::ApplyChain(TComponent* component, bool wholeChain, TClass stopBefore) {
  if (!component || !LangController) return;
  std::vector<AnsiString> names;
  if (wholeChain) {
    // Inserting at the front puts base classes first, so a derived class's file is read last and
    // can override theirs. For a form derived directly from TKVForm, the whole chain is TKVForm,
    // then the form's class; with stopBefore at TKVForm only the latter remains. TForm itself is
    // left out.
    for (TClass c = component->ClassType(); c && c != stopBefore && c != TForm::StaticClass(); c = c->parent)
      names.insert(names.begin(), c->name);
  } else {
    names.push_back(component->ClassName());
  }
  // Every showing reads the files afresh, also when the last one is still open.
  LangController->SetActive(false);
  for (const auto& name : names) {
    // A new name changes the file name, which closes the previous file; without that,
    // SetActive(true) below would find the controller active and keep the old document.
    LangController->SetLangPackageName(name);
    // A class without a language file is skipped, but a file that does not parse raises from
    // SetActive and ends the chain.
    if (!os::FileExists(LangController->FileName())) continue;
    LangController->SetActive(true);
    LangController->GetReader()->Read(component);
  }
}

void TKVForm::ApplyLanguage(TComponent* component, bool wholeChain) { ApplyChain(component, wholeChain, nullptr); }

void TKVForm::ApplyDerivedLanguage(TComponent* component, bool wholeChain) {
  ApplyChain(component, wholeChain, TKVForm::StaticClass());
}

void TKVForm::ConvertFormOnce() {
  if (!FormConverted && KvConverter) KvConverter->ConvertForm(this);
  // Set even when there is no converter, so one assigned later is not used until FormCreate resets
  // the flag. If ConvertForm throws, the flag stays false.
  FormConverted = true;
}

int TKVForm::ConvMessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return KvConverter ? KvConverter->ConvMessageDlg(text, type, buttons) : MessageDlg(text, type, buttons);
}

AnsiString TKVForm::GetSystemCodePage() const { return KvConverter ? KvConverter->SystemCodePage() : "936"; }
AnsiString TKVForm::GetUICodePage() const { return KvConverter ? KvConverter->UICodePage() : "936"; }
uint8_t TKVForm::GetUIMode() const { return KvConverter ? KvConverter->UIMode() : 0; }
uint8_t TKVForm::GetUIDBMode() const { return KvConverter ? KvConverter->UIDBMode() : 0; }
TTranslator* TKVForm::GetTranslator() const { return KvConverter ? KvConverter->Translator() : nullptr; }

void TKVForm::GetLangText(const AnsiString& className, const AnsiString& key, const AnsiString& defaultText,
                          bool convertDefault, AnsiString& output) {
  AnsiString def = defaultText;
  // Only the default is converted; a text found in the language file is returned as GetLangMessage
  // gives it.
  if (convertDefault && KvConverter) def = VarToStr(KvConverter->ToUI(def));
  // Without a controller the client's language folder is used.
  bool server = LangController && LangController->DesignType() == dtServer;
  output = GetLangMessage(server, className, key, def);
}

AnsiString TKVForm::LangText(const AnsiString& className, const AnsiString& key, const AnsiString& defaultText,
                             bool convertDefault) {
  AnsiString out;
  GetLangText(className, key, defaultText, convertDefault, out);
  return out;
}
