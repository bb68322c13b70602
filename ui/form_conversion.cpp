// TCodeConverter::ConvertForm: the form's texts, fonts and control styles for
// the user interface. General properties are found by their published name
// and declared type; some classes have rules of their own for what they hold.
// Components owned by other components are reached only through their
// owner's rule (the selection panel's value list).
#include "platform/classes/collection.h"
#include "platform/forms/application.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/forms.h"
#include "platform/forms/menus.h"
#include "platform/rtl/strings.h"
#include "ui/code_converter.h"
#include "ui/controls/select_panel.h"

namespace {

// The published property of that name whose declared type is `typeName`.
const TPropInfo* PropOfType(TObject* obj, std::string_view name, std::string_view typeName) {
  const TPropInfo* p = rtti::FindProp(obj, name);
  // A property of the right name but another declared type counts as absent, so callers leave it
  // alone.
  return p && rtl::SameText(p->typeName, typeName) ? p : nullptr;
}

// A published, writable string property of that name.
const TPropInfo* TextProp(TObject* obj, std::string_view name) {
  const TPropInfo* p = rtti::FindProp(obj, name);
  return p && p->IsText() && p->getStr && p->setStr ? p : nullptr;
}

template <class F>
void ConvertTextProp(TObject* obj, std::string_view name, F convert) {
  const TPropInfo* p = TextProp(obj, name);
  if (!p) return;
  AnsiString text = p->getStr(obj);
  // An empty text is not written back, which spares the component a needless setter call.
  if (!text.empty()) p->setStr(obj, convert(text));
}

TStringList* StringsProp(TObject* obj, std::string_view name) {
  const TPropInfo* p = PropOfType(obj, name, "TStrings");
  return p && p->isStrings && p->getStrings ? p->getStrings(obj) : nullptr;
}

TFont* FontProp(TObject* obj, std::string_view name) {
  const TPropInfo* p = PropOfType(obj, name, "TFont");
  return p && p->getObj ? dynamic_cast<TFont*>(p->getObj(obj)) : nullptr;
}

}  // namespace

void TCodeConverter::ConvertForm(TCustomForm* form) {
  // Without a translator nothing at all happens, not even the font changes.
  if (!form || !translator_) return;
  // The form's own caption follows the system code page with the fixed mode 2, not uiMode_.
  // ConvertGeneralProperties is called for the form's components, not for the form itself.
  if (systemCodePage_ == "950") form->SetCaption(ConvertText(2, form->Caption()));
  auto byUIMode = [this](const AnsiString& t) { return ConvertText(uiMode_, t); };
  ConvertTextProp(form, "Hint", byUIMode);
  ConvertTextProp(form, "ButtonHint", byUIMode);
  // These three fonts belong to Screen, so the change reaches beyond this form. They are set under
  // mode 0 as well, since the return for that mode comes later.
  SetUIFont(uiMode_, Screen->IconFont());
  SetUIFont(uiMode_, Screen->HintFont());
  SetUIFont(uiMode_, Screen->MenuFont());
  // Inverted twice: the hint window is made anew with the new hint font.
  Application->SetShowHint(!Application->ShowHint());
  Application->SetShowHint(!Application->ShowHint());
  if (uiMode_ == 0) return;
  for (int i = 0; i < form->ComponentCount(); ++i) ConvertComponent(form->Components(i));
}

void TCodeConverter::ConvertComponent(TComponent* c) {
  // The order matters for combo boxes: a csDropDown style first becomes csOwnerDrawVariable here,
  // and ConvertByClass then makes it csOwnerDrawFixed under modes 1 and 2. Under other nonzero
  // modes the variable style stays.
  ConvertGeneralProperties(c);
  ConvertByClass(c);
}

void TCodeConverter::ConvertGeneralProperties(TComponent* c) {
  auto byUIMode = [this](const AnsiString& t) { return ConvertText(uiMode_, t); };
  SetUIFont(uiMode_, FontProp(c, "Font"));
  SetUIFont(uiMode_, FontProp(c, "TitleFont"));
  ConvertTextProp(c, "Caption", byUIMode);
  ConvertTextProp(c, "Hint", byUIMode);
  ConvertTextProp(c, "ButtonHint", byUIMode);
  auto* combo = dynamic_cast<TComboBox*>(c);
  if (TStringList* items = StringsProp(c, "Items")) {
    const bool keepIndex = combo && items->Count() > 0;
    // Read before SetText replaces the whole list, which can lose the selection. The index still
    // fits afterwards as long as the conversion keeps the number of lines.
    const int index = combo ? combo->ItemIndex() : -1;
    items->SetText(byUIMode(items->Text()));
    if (keepIndex) combo->SetItemIndex(index);
  }
  if (TStringList* lines = StringsProp(c, "Lines")) lines->SetText(byUIMode(lines->Text()));
  // Text stays as it is.
  if (const TPropInfo* style = PropOfType(c, "Style", "TComboBoxStyle"); style && style->setOrd) {
    // Changing the style can disturb the selection, so the index is noted first and put back only
    // if it differs afterwards.
    const int index = combo ? combo->ItemIndex() : -1;
    int64_t s = style->getOrd(c);
    if (s == csDropDown) style->setOrd(c, csOwnerDrawVariable);
    else if (s == csDropDownList) style->setOrd(c, csOwnerDrawFixed);
    if (combo && combo->Items()->Count() > 0 && combo->ItemIndex() != index) combo->SetItemIndex(index);
  } else if (const TPropInfo* style = PropOfType(c, "Style", "TListBoxStyle"); style && style->setOrd) {
    // Only the standard style is replaced; a list box with any other style keeps it.
    if (style->getOrd(c) == lbStandard) style->setOrd(c, lbOwnerDrawFixed);
  }
  if (const TPropInfo* panels = PropOfType(c, "Panels", "TStatusPanels"); panels && panels->getObj) {
    // Status panels are collection items, not components, so the loop in ConvertForm does not meet
    // them and their texts are converted here.
    if (auto* list = dynamic_cast<TCollection*>(panels->getObj(c)))
      for (int i = 0; i < list->Count(); ++i) ConvertTextProp(list->Items(i), "Text", byUIMode);
  }
}

namespace {

void ConvertListView(TCustomListView* lv, const std::function<AnsiString(const AnsiString&)>& convert) {
  TListColumns* columns = lv->Columns();
  for (int i = 0; i < columns->Count(); ++i) columns->Items(i)->SetCaption(convert(columns->Items(i)->Caption()));
  TListItems* items = lv->Items();
  for (int i = 0; i < items->Count(); ++i) {
    TListItem* item = items->Item(i);
    item->SetCaption(convert(item->Caption()));
    TStringList* sub = item->SubItems();
    // Sub-item k belongs to column k + 1, so the last one with a column is Count - 2. Three
    // columns convert sub-items 0 and 1; one column converts none. Sub-items beyond the columns
    // keep their text, and a row with fewer sub-items ends the loop early.
    for (int k = 0; k <= columns->Count() - 2 && k < sub->Count(); ++k) sub->Put(k, convert(sub->Get(k)));
  }
}

// Converts line by line into a new list, so the number and order of lines hold and the source is
// untouched until the caller hands the result to a setter.
TStringList ConvertedLines(const TStringList& lines, const std::function<AnsiString(const AnsiString&)>& convert) {
  TStringList out;
  for (int i = 0; i < lines.Count(); ++i) out.Add(convert(lines[i]));
  return out;
}

}  // namespace

// The rule of the first class that matches. Texts are converted by UIMode
// (1 and 2 only); menus become owner-drawn under every mode but 0.
void TCodeConverter::ConvertByClass(TComponent* c) {
  const bool converting = uiMode_ == 1 || uiMode_ == 2;
  auto byMode = [this](const AnsiString& t) { return ConvertByMode(t); };
  if (auto* lv = dynamic_cast<TCustomListView*>(c)) {
    if (converting) ConvertListView(lv, byMode);
  } else if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
    if (!converting) return;
    TStringList* hints = panel->ChildHints();
    // The hints are changed in place through the panel's own list, while the begin and final words
    // go back through their setters.
    for (int i = 0; i < hints->Count(); ++i) hints->Put(i, byMode(hints->Get(i)));
    panel->SetBeginWords(ConvertedLines(*panel->BeginWords(), byMode));
    panel->SetFinalWords(ConvertedLines(*panel->FinalWords(), byMode));
    panel->SetHintWord(byMode(panel->HintWord()));
    ConvertListView(panel->ValueList, byMode);
  } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    if (!converting) return;
    if (combo->Style() != csSimple) combo->SetStyle(csOwnerDrawFixed);
    // A combo box with rows but no selection gets its first row: index -1 with three rows becomes
    // 0. An empty one stays at -1.
    if (combo->ItemIndex() < 0 && combo->Items()->Count() > 0) combo->SetItemIndex(0);
  } else if (auto* menu = dynamic_cast<TMenu*>(c)) {
    menu->SetOwnerDraw(true);
  }
}
