// The condition-scheme pane of the option form: the user's schemes of the
// program in a list, opening one into the controls, deleting, renaming in
// place, the list's view styles, and the check before a save.
#include <cstring>
#include <functional>

#include "lib/date_helpers.h"
#include "lib/string_helpers.h"
#include "optionforms/base_gene_u.h"
#include "optionforms/scheme_texts.h"
#include "platform/db/client_dataset.h"
#include "platform/db/field.h"
#include "platform/forms/application.h"
#include "platform/os/regional_settings.h"
#include "platform/rtl/codepage.h"

namespace {

constexpr const char* kSchemeKeyFields = "NCONDITION;CREATOR;PROGRAMME";
// The longest scheme name, in bytes of the interface's code page.
constexpr size_t kSchemeNameMaxBytes = 20;

// Runs the work with the hourglass cursor; the default cursor comes back in every case.
void WithHourGlass(const std::function<void()>& work) {
  Screen->SetCursor(crHourGlass);
  try {
    work();
  } catch (...) {
    Screen->SetCursor(crDefault);
    throw;
  }
  Screen->SetCursor(crDefault);
}

AnsiString UIToDBText(TfrmBaseGene& form, const AnsiString& s) {
  return form.KvConverter ? VarToStr(form.KvConverter->UIToDB(Variant(s))) : s;
}

// The key of a scheme of the form's user and program, the name in the database code page.
Variant SchemeKey(TfrmBaseGene& form, const AnsiString& uiName) {
  return Variant::ArrayOf({UIToDBText(form, uiName), form.UserID, form.ProgramID});
}

// The keyed text of the option form's class (its default converted for the interface).
AnsiString SchemeText(TfrmBaseGene& form, const char* key, const char* utf8Default) {
  return form.LangText("TfrmBaseGene", key, GB(utf8Default));
}

void ShowSchemeError(TfrmBaseGene& form, const char* key, const char* utf8Default) {
  form.ShowMessageDialog(SchemeText(form, key, utf8Default), mtError, TMsgDlgButtons{mbOK});
}

// A stored scheme keeps only what the form itself saves: the entries of the
// stored spec list that are among the form's own option controls (SchemeSpec),
// each with its line. A row cannot set other properties of the form.
void KeepOwnEntries(const AnsiString& ownSpec, AnsiString& spec, AnsiString& values) {
  std::vector<AnsiString> own;
  for (AnsiString rest = ownSpec; !rest.empty();) {
    AnsiString entry;
    CutToken(rest, ";", entry);
    own.push_back(rtl::Trim(entry));
  }
  auto isOwn = [&own](const AnsiString& entry) {
    for (const AnsiString& o : own)
      if (!o.empty() && rtl::SameText(o, entry)) return true;
    return false;
  };
  AnsiString keptSpec, keptValues;
  for (AnsiString restSpec = spec, restValues = values; !restSpec.empty();) {
    AnsiString entry, line;
    CutToken(restSpec, ";", entry);
    CutToken(restValues, kSchemeLineEnd, line);
    entry = rtl::Trim(entry);
    if (!isOwn(entry)) continue;
    keptSpec += entry + ";";
    keptValues += line + kSchemeLineEnd;
  }
  spec = keptSpec;
  values = keptValues;
}

}  // namespace

void InitConditionColumns(TfrmBaseGene& form) {
  TListColumns* columns = form.lstCondition->Columns();
  columns->Clear();
  TListColumn* name = columns->Add();
  name->SetCaption(SchemeText(form, "sProjectName", "方案名称"));
  name->SetAutoSize(true);
  name->SetAlignment(taRightJustify);
  TListColumn* created = columns->Add();
  created->SetCaption(SchemeText(form, "sCreateTime", "创建时间"));
  created->SetAutoSize(true);
  created->SetAlignment(taLeftJustify);
}

void TfrmBaseGene::RefreshConditionList() {
  if (!AppServer.IsDispatch()) return;
  TListItems* items = lstCondition->Items();
  items->BeginUpdate();
  Screen->SetCursor(crHourGlass);
  try {
    const TViewStyle style = lstCondition->ViewStyle();
    lstCondition->SetViewStyle(vsList);
    items->Clear();
    try {
      AppServer.Call("LoadTable", {Variant::ArrayOf({UserID, ProgramID})});
      ClientDataSet1->Close();
      ClientDataSet1->Open();
      ClientDataSet1->First();
      const int count = ClientDataSet1->RecordCount();
      for (int i = 0; i < count; ++i) {
        TListItem* item = items->Add();
        item->SetImageIndex(0);
        item->SetCaption(VarToStr(ConvertDBToUI(ClientDataSet1->FieldByName("NCONDITION")->AsString())));
        TDateTime created = Date8ToDate(ClientDataSet1->FieldByName("CREATE_DATE")->AsString());
        item->SubItems()->Add(created ? rtl::FormatDateTime("ddddd", created, os::RegionalSettings()) : AnsiString());
        ClientDataSet1->Next();
      }
    } catch (const Exception& e) {
      throw Exception(e.Message());
    }
    lstCondition->SetViewStyle(style);
  } catch (...) {
    items->EndUpdate();
    Screen->SetCursor(crDefault);
    throw;
  }
  items->EndUpdate();
  Screen->SetCursor(crDefault);
}

void TfrmBaseGene::ShowConditionList() {
  InitConditionColumns(*this);
  try {
    RefreshConditionList();
  } catch (const Exception&) {
    // The schemes are an aid: a list that cannot be read stays empty and the
    // form shows (a form that has not logged in to the server lists none).
  }
}

void TfrmBaseGene::btnOpenClick(TObject*) {
  TListItem* item = lstCondition->Selected();
  if (!item || !ClientDataSet1->Active()) return;
  if (!ClientDataSet1->Locate(kSchemeKeyFields, SchemeKey(*this, item->Caption()))) return;
  AnsiString spec = ClientDataSet1->FieldByName("SCONDITION")->AsString();
  AnsiString values = VarToStr(ConvertDBToUI(ClientDataSet1->FieldByName("VCONDITION")->AsString()));
  WithHourGlass([&] {
    KeepOwnEntries(SchemeSpec, spec, values);
    if (!LoadConditionValues(spec, values)) ShowMsg("R", "200235", {}, {});
    AfterLoadCondition();
    // The rights are applied again, so that a scheme cannot give back what
    // the rights took away. The option-control list stays as it was collected.
    const AnsiString ownSpec = SchemeSpec;
    ApplyRights();
    SchemeSpec = ownSpec;
  });
}

void TfrmBaseGene::btnDeleteClick(TObject*) {
  TListItem* item = lstCondition->Selected();
  if (!item) return;
  AnsiString question = SchemeText(*this, "sDeleteProj", "确实要删除此方案吗？") + item->Caption();
  if (ShowMessageDialog(question, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes) return;
  AnsiString answer = VarToStr(AppServer.Call("DeleteConTable", {SchemeKey(*this, item->Caption())}));
  if (!answer.empty()) throw Exception(answer);
  RefreshConditionList();
}

void TfrmBaseGene::btnInsertClick(TObject*) {
  // Leaving the field runs its exit checks; only their result counts now.
  CheckFailed = false;
  if (pnlCondition->CanFocus()) pnlCondition->SetFocus();
  if (CheckFailed) Abort();
}

void TfrmBaseGene::lstConditionEdited(TObject*, TListItem* Item, AnsiString& S) {
  const AnsiString old = Item->Caption();
  auto refuse = [&](const char* key, const char* utf8Default) {
    ShowSchemeError(*this, key, utf8Default);
    S = old;
  };
  if (rtl::Trim(S).empty()) return refuse("sProjNameEmpty", "方案名不可空白!");
  if (S.size() > kSchemeNameMaxBytes) return refuse("sProjNameError", "方案名长度不可大于20!");
  TListItems* items = lstCondition->Items();
  for (int i = 0; i < items->Count(); ++i)
    if (items->Item(i) != Item && items->Item(i)->Caption() == S) return refuse("sProjNameExist", "此方案名称已经存在！");
  if (S == old) return;
  AnsiString answer = VarToStr(AppServer.Call("ChangeConName", {SchemeKey(*this, old), SchemeKey(*this, S)}));
  if (!answer.empty()) {
    refuse("sFailedRename", "更改方案名失败!");
    throw Exception(answer);
  }
  if (ClientDataSet1->Active() && ClientDataSet1->Locate(kSchemeKeyFields, SchemeKey(*this, old))) {
    ClientDataSet1->Edit();
    ClientDataSet1->FieldByName("NCONDITION")->SetAsString(UIToDBText(*this, S));
    ClientDataSet1->Post();
  }
}

void TfrmBaseGene::lstConditionKeyDown(TObject*, Word&, TShiftState) {}

namespace {
void SetViewStyle(TfrmBaseGene& form, TViewStyle style, TMenuItem* item) {
  TListItems* items = form.lstCondition->Items();
  items->BeginUpdate();
  form.lstCondition->SetViewStyle(style);
  items->EndUpdate();
  if (item) item->SetChecked(true);
}
}  // namespace

void TfrmBaseGene::ViewIconExecute(TObject*) { SetViewStyle(*this, vsIcon, N7); }
void TfrmBaseGene::ViewSmallIconExecute(TObject*) { SetViewStyle(*this, vsSmallIcon, N8); }
void TfrmBaseGene::ViewListExecute(TObject*) { SetViewStyle(*this, vsList, N9); }
void TfrmBaseGene::ViewReportExecute(TObject*) { SetViewStyle(*this, vsReport, N10); }

void TfrmBaseGene::ToolButton1Click(TObject* Sender) {
  static const char* const kViews[] = {"ViewIcon", "ViewSmallIcon", "ViewList", "ViewReport"};
  auto* button = dynamic_cast<TComponent*>(Sender);
  if (!button) return;
  button->SetTag((button->Tag() + 1) % 4);
  CallPublishedMethod(AnsiString(kViews[button->Tag()]) + "Execute", Sender);
}

void TfrmBaseGene::CallPublishedMethod(const AnsiString& Name, TObject* Sender) {
  const TMethodInfo* m = ClassType()->FindMethod(Name);
  const char* notify = kv::SignatureOf<void(TObject*)>();
  if (!m || !m->signature || (m->signature != notify && std::strcmp(m->signature, notify) != 0)) return;
  TNotifyEvent(m->Bind(this)).Fire(Sender);
}
