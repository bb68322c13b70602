// Required fields of the option form: the list a descendant names, the
// required-field colour and the colours recorded to undo it, the take-over of
// the run buttons' OnClick, and the check that stops a run at the first empty
// field.
#include "lib/property_access.h"
#include "lib/string_helpers.h"
#include "optionforms/base_gene_u.h"
#include "optionforms/condition_values.h"
#include "platform/forms/spin.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/select_panel.h"

namespace {

// Pale yellow: red 255, green 255, blue 175.
constexpr int32_t kRequiredColor = 0xAFFFFF;

// The buttons whose clicks check the required fields, in hooking order.
constexpr const char* kRunButtons[] = {"btnOk", "btnQuery", "btnDesign", "btnPeriod"};

// Which parts of a selection panel an entry colours.
enum TPanelPart { ppAll = 0, ppBegin = 1, ppFinal = 2, ppList = 3 };

// One entry of the list: "Name;Check;Part", trailing fields optional.
struct TRequiredEntry {
  AnsiString name;
  bool checked = true;
  int part = ppAll;
};

// Checked unless Check is "N" (any case) or a whole number other than -1.
bool CheckFlag(const AnsiString& check) {
  if (check.empty()) return true;
  if (rtl::SameText(check, "N")) return false;
  int64_t v = 0;
  return !rtl::TryStrToInt64(check, v) || v == -1;
}

TRequiredEntry ParseEntry(AnsiString rest) {
  TRequiredEntry e;
  AnsiString check;
  CutToken(rest, ";", e.name);
  CutToken(rest, ";", check);
  e.name = rtl::Trim(e.name);
  e.checked = CheckFlag(rtl::Trim(check));
  int64_t part = 0;
  if (rtl::TryStrToInt64(rtl::Trim(rest), part) && part >= ppAll && part <= ppList) e.part = static_cast<int>(part);
  return e;
}

std::vector<TRequiredEntry> ParseList(AnsiString list) {
  std::vector<TRequiredEntry> out;
  while (!list.empty()) {
    AnsiString entry;
    CutToken(list, ",", entry);
    out.push_back(ParseEntry(entry));
  }
  return out;
}

// The panel's parts under their colour keys.
std::vector<std::pair<const char*, TControl*>> PanelParts(TSelectPanel* p) {
  return {{".edBegin", p->BeginEdit}, {".edFinal", p->FinalEdit}, {".ListBox", p->ValueList}};
}

// The walk of the colour bookkeeping: every recorded control below Container
// under its key. A spin edit is one control, not a container.
void ForEachColorKey(TWinControl* container, const std::function<void(const AnsiString&, TControl*)>& visit) {
  for (int i = 0; i < container->ControlCount(); ++i) {
    auto* w = dynamic_cast<TWinControl*>(container->Controls(i));
    if (!w) continue;
    if (auto* panel = dynamic_cast<TSelectPanel*>(w)) {
      for (auto& [suffix, part] : PanelParts(panel)) visit(panel->Name() + suffix, part);
    } else if (!dynamic_cast<TSpinEdit*>(w) && w->ControlCount() > 0) {
      ForEachColorKey(w, visit);
    } else if (HasPropByName(w, "Color") && !w->Name().empty()) {
      // A control without a name has no key of its own to be found by.
      visit(w->Name(), w);
    }
  }
}

bool IsEmptyField(TfrmBaseGene& form, TComponent* c) {
  if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
    if (form.IsRangeInput(panel)) return IsEmptyMaskText(panel->BeginEdit) || IsEmptyMaskText(panel->FinalEdit);
    return panel->ValueList->Items()->Count() == 0;
  }
  return IsEmptyMaskText(c);
}

// Brings the field's page to the front and gives it (or the panel's input) the focus.
void ShowEmptyField(TfrmBaseGene& form, TComponent* c) {
  auto* control = dynamic_cast<TControl*>(c);
  if (!control) return;
  for (TWinControl* p = control->Parent(); p && !dynamic_cast<TCustomForm*>(p); p = p->Parent())
    if (auto* sheet = dynamic_cast<TTabSheet*>(p)) {
      if (sheet->PageControl()) sheet->PageControl()->SetActivePage(sheet);
      break;
    }
  auto* w = dynamic_cast<TWinControl*>(control);
  if (!w || !w->CanFocus()) return;
  TWinControl* target = w;
  if (auto* panel = dynamic_cast<TSelectPanel*>(w))
    target = form.IsRangeInput(panel) ? static_cast<TWinControl*>(panel->BeginEdit) : panel->ValueList;
  if (target->CanFocus()) target->SetFocus();
}

}  // namespace

bool IsSelectPanel(const TComponent* c) { return dynamic_cast<const TSelectPanel*>(c) != nullptr; }

void SaveControlColors(TfrmBaseGene& form, TWinControl* root) {
  if (!form.SavedColors || !root) return;
  ForEachColorKey(root, [&form](const AnsiString& key, TControl* c) {
    form.SavedColors->Add(key + "=" + rtl::IntToStr(static_cast<int64_t>(c->Color())));
  });
}

void TfrmBaseGene::RestoreControlColors(TWinControl* Container) {
  if (!SavedColors || !Container) return;
  ForEachColorKey(Container, [this](const AnsiString& key, TControl* c) {
    int64_t color = 0;
    if (rtl::TryStrToInt64(rtl::Trim(SavedColors->Values(key)), color)) c->SetColor(static_cast<TColor>(color));
  });
}

void TfrmBaseGene::SetRequiredFields(const AnsiString& list) {
  const AnsiString l = rtl::Trim(list);
  if (!RequiredFields.empty()) {
    RestoreControlColors(this);
    UnhookRequiredButtons(RequiredFields);
  }
  RequiredFields = l;
  for (const TRequiredEntry& e : ParseList(l)) {
    TComponent* c = e.name.empty() ? nullptr : FindComponent(e.name);
    if (!c) continue;
    if (auto* panel = dynamic_cast<TSelectPanel*>(c)) {
      auto parts = PanelParts(panel);
      for (int i = 0; i < 3; ++i)
        if (e.part == ppAll || e.part == i + 1) parts[i].second->SetColor(kRequiredColor);
    } else if (HasPropByName(c, "Color")) {
      SetOrdPropByName(c, "Color", kRequiredColor);
    }
    HookRequiredButtons(l);
  }
}

void TfrmBaseGene::HookRequiredButtons(const AnsiString&) {
  for (const char* name : kRunButtons) {
    TComponent* b = FindComponent(name);
    if (!b || !HasPropByName(b, "OnClick")) continue;
    TMethod own = GetMethodPropByName(b, "OnClick");
    if (own != static_cast<const TMethod&>(OnRequiredExit)) SaveEventHandler(SavedButtonHandlers, b, "OnClick", own);
    SetMethodPropByName(b, "OnClick", OnRequiredExit);
  }
}

void TfrmBaseGene::UnhookRequiredButtons(const AnsiString&) {
  for (const char* name : kRunButtons)
    if (TComponent* b = FindComponent(name))
      SetMethodPropByName(b, "OnClick", GetSavedHandler(SavedButtonHandlers, b, "OnClick"));
}

void TfrmBaseGene::RequiredFieldExit(TObject* Sender) {
  CheckFailed = false;
  if (dynamic_cast<TControl*>(Sender)) CheckRequiredOnClick(Sender, "OnClick");
}

void TfrmBaseGene::CheckRequiredOnClick(TObject* Sender, const AnsiString&) {
  TComponent* period = FindComponent("btnPeriod");
  const bool periodDown = period && GetOrdPropByName(period, "Down") != 0;
  if (Sender == btnOk || periodDown) CheckFailed = CheckRequiredFields(*this, RequiredFields);
  for (const char* name : {"btnQuery", "btnDesign"})
    if (TComponent* b = FindComponent(name); b && Sender == b) CheckFailed = CheckRequiredFields(*this, RequiredFields);

  auto* sender = dynamic_cast<TComponent*>(Sender);
  if (!CheckFailed) {
    TNotifyEvent own(GetSavedHandler(SavedButtonHandlers, sender, "OnClick"));
    own.Fire(Sender);
  } else if (period && pgOption && pgOption->PageCount() > 0) {
    TTabSheet* last = pgOption->Pages(pgOption->PageCount() - 1);
    if (pgOption->ActivePage() != last) {
      SetOrdPropByName(period, "Down", 0);
      last->SetTabVisible(false);
    }
  }
}

bool CheckRequiredFields(TfrmBaseGene& form, const AnsiString& list) {
  for (const TRequiredEntry& e : ParseList(list)) {
    TComponent* c = e.checked && !e.name.empty() ? form.FindComponent(e.name) : nullptr;
    if (!c || !IsEmptyField(form, c)) continue;
    form.CollectMessage("E;000037");
    ShowEmptyField(form, c);
    return true;
  }
  return false;
}
