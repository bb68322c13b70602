// Stored layouts in WARRANT through the application server: reading a
// layout into the live form, saving the live form as the form text of what
// differs from a fresh instance of its class, and the component names the
// stored texts carry.
#include <memory>

#include "lib/variant_helpers.h"
#include "platform/classes/component_stream.h"
#include "platform/classes/form_binary.h"
#include "platform/designer/dream_designer.h"
#include "platform/forms/application.h"
#include "platform/forms/stdctrls.h"
#include "platform/rtl/codepage.h"
#include "platform/vendor/saveloadform.h"
#include "platform/vendor/sql_builder.h"
#include "voucher/layout_text.h"
#include "voucher/vr_base_fmt.h"

namespace {

constexpr int kStorageCodePage = 936;   // the server's texts: GB2312
constexpr int kLastVersion = 999;       // the version counter runs 1 .. 999, then 1 again
constexpr size_t kSaveErrorBytes = 80;  // the three error texts of a save pass an 80-byte buffer
const char kGBCharset[] = "GB2312_CHARSET";
const char kBig5Charset[] = "CHINESEBIG5_CHARSET";

// The hourglass while a save runs, whatever happens.
struct THourglass {
  TCursor saved = Screen->Cursor();
  THourglass() { Screen->SetCursor(crHourGlass); }
  ~THourglass() { Screen->SetCursor(saved); }
};

struct TFreeFresh {
  void operator()(TComponent* c) const { c->Free(); }
};

}  // namespace

AnsiString TfrmVRBaseFmt::LayoutKey(const AnsiString&) const { return ClassName(); }

// ---------------------------------------------------------------- server calls

bool TfrmVRBaseFmt::FetchLayoutRecord(const AnsiString& Key, const AnsiString& Name, AnsiString& VersionText,
                                      AnsiString& LayoutText) {
  Variant data;
  Variant answer = OptionForm().AppServer.Call(
      "GetBlobField", {VarToWideCP(Variant::ArrayOf({Key, Name}), kStorageCodePage), Variant::ByRef(data)});
  try {
    const Variant& d = data.Deref();
    if (answer.AsInteger() <= 0 || !d.IsArray()) return false;
    AnsiString version = VarToStr(d[d.LowBound()]);
    AnsiString layout = VarToStr(d[d.LowBound() + 1]);
    VersionText = version;
    LayoutText = layout;
    return true;
  } catch (...) {
    return false;
  }
}

int TfrmVRBaseFmt::LockLayoutRecord(const Variant& Params) {
  return OptionForm().AppServer.Call("RunUpdFlagSQL", {VarToWideCP(Params, kStorageCodePage)}).AsInteger();
}

int TfrmVRBaseFmt::WriteLayoutRecord(bool IsUpdate, Variant& Lines, int Size, const Variant& Params) {
  Variant size = Size;
  return OptionForm()
      .AppServer
      .Call("RunInsUpdSQL",
            {Variant(IsUpdate), Variant::ByRef(Lines), VarToWideCP(Params, kStorageCodePage), Variant::ByRef(size)})
      .AsInteger();
}

// ---------------------------------------------------------------- saving

void TfrmVRBaseFmt::SaveLayoutToDatabase(TfrmVRBaseFmt* Form, const AnsiString& Key, const AnsiString& Name) {
  THourglass hourglass;
  TfrmVRBaseOpt& owner = OptionForm();
  bool isUpdate = false;
  AnsiString newVersion;
  Variant lines, params;
  int size = 0;
  try {
    AnsiString version, stored;
    if (FetchLayoutRecord(Key, Name, version, stored)) {
      AnsiString question = FormatLayoutText(
          LayoutText("FormatExists", GB("该格式档[%s]已经存在，你是否想要继续保存呢?"), false), {Name});
      if (ShowLayoutMessage(question, true, mtWarning, {mbYes, mbNo}) != mrYes) {
        SavedFlag = false;
        return;
      }
      int v = rtl::StrToIntDef(version, 0);
      if (v == kLastVersion) v = 0;
      if (LockLayoutRecord(Variant::ArrayOf({v, version, Key, Name})) < 0) {
        ShowLayoutMessage(CutAtCharacter(LayoutText("FormatLockError", GB("锁定格式档失败，请重新编辑保存！！"), true),
                                         kSaveErrorBytes),
                          false, mtWarning, {mbOK});
        SaveLayoutToLocalFile(Name);
        SavedFlag = false;
        return;
      }
      newVersion = rtl::IntToStr(v + 1);
      isUpdate = true;
    }

    // What differs from a fresh instance of the class, as form text.
    std::string binary;
    {
      std::unique_ptr<TComponent, TFreeFresh> fresh(Form->ClassType()->Create(nullptr));
      // The comparison instance shows the interface as the live form does, so
      // that the interface's conversion (texts, fonts) is no change of the
      // layout: stored converted back, it would give every user the
      // interface's fonts and texts that do not come back the same (叁
      // through BIG5 returns as 参).
      if (Form->FormConverted && Form->KvConverter)
        if (auto* compared = dynamic_cast<TCustomForm*>(fresh.get())) Form->KvConverter->ConvertForm(compared);
      binary = WriteComponentToBinary(Form, fresh.get());
    }
    const AnsiString text = ObjectBinaryToText(binary, Form->TextCodePage());
    size = static_cast<int>(text.size() / 1024);
    TStringList all;
    all.SetText(text);
    TStringList kept = GetMyNeedProp(all);
    MarkAddedComponents(kept);

    AnsiString condition;
    BuildFormatCondition(condition);
    params =
        isUpdate
            ? Variant::ArrayOf({owner.CompanyID, owner.UserID, AnsiString(), newVersion, Key, Name, condition})
            : Variant::ArrayOf({owner.CompanyID, owner.UserID, owner.UserGroup, Key, Name, AnsiString(), condition});
    lines = Variant::CreateArray(0, kept.Count() - 1);
    for (int i = 0; i < kept.Count(); ++i) {
      AnsiString line = VarToStr(ToStorageText(Variant(kept[i])));
      lines[i] = rtl::Trim(rtl::StringReplace(line, kBig5Charset, kGBCharset));
    }
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    // The layout is not lost: it is kept in the local backup before the failure goes on.
    SaveLayoutToLocalFile(Name);
    SavedFlag = false;
    throw;
  }

  int written = -1;
  try {
    written = WriteLayoutRecord(isUpdate, lines, size, params);
  } catch (...) {
    written = -1;  // a server that raises has not stored the layout either
  }
  if (written < 0) {
    try {
      const AnsiString text = isUpdate
                                  ? LayoutText("RefreshFormatError", GB("更新格式档失败，请重新编辑保存！！"), true)
                                  : LayoutText("SaveFormatError", GB("保存格式档失败，请重新编辑保存！！"), true);
      ShowLayoutMessage(CutAtCharacter(text, kSaveErrorBytes), false, mtWarning, {mbOK});
      SaveLayoutToLocalFile(Name);
    } catch (...) {
    }
    SavedFlag = false;
    return;
  }
  if (isUpdate) return;
  try {
    TComboBox* list = owner.cboFormStyleName;
    AnsiString shown = owner.KvConverter ? VarToStr(owner.KvConverter->ToUI(Variant(Name))) : Name;
    list->SetItemIndex(list->Items()->Add(shown));
  } catch (...) {
  }
}

void TfrmVRBaseFmt::MarkAddedComponents(TStringList& Lines) {
  static const AnsiString kInherited = "inherited";
  for (int i = 0; i < Lines.Count(); ++i) {
    AnsiString line = rtl::Trim(Lines[i]);
    // Only the header of the component changes: a text that happens to hold
    // the word elsewhere in the line keeps it.
    if (!rtl::StartsText(kInherited + " ", line)) continue;
    if (AddedComponents->IndexOf(LayoutLineComponentName(line)) < 0) continue;
    Lines.Put(i, "object" + line.substr(kInherited.size()));
  }
}

// ---------------------------------------------------------------- loading

void TfrmVRBaseFmt::CollectStoredComponentNames(const AnsiString& LayoutText) {
  TStringList lines;
  lines.SetText(LayoutText);
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i].find("object") == AnsiString::npos) continue;
    AnsiString name = LayoutLineComponentName(lines[i]);
    if (!name.empty() && AddedComponents->IndexOf(name) < 0) AddedComponents->Add(name);
  }
}

void TfrmVRBaseFmt::LoadLayoutFromDatabase(TfrmVRBaseFmt* Form, const AnsiString& Key, const AnsiString& Name) {
  AnsiString version, stored;
  if (!FetchLayoutRecord(Key, Name, version, stored)) return;
  const int codePage = Form->TextCodePage();
  std::string binary;
  try {
    Form->CollectStoredComponentNames(stored);
    AnsiString text = VarToStr(ToDisplayText(Variant(stored)));
    if (UIMode == 2 || GetSystemCodePage() == "950") text = rtl::StringReplace(text, kGBCharset, kBig5Charset);
    try {
      binary = ObjectTextToBinary(text, codePage);
    } catch (const EParserError&) {
      return;  // a text that does not even convert leaves the form as it is
    }
  } catch (const Exception& e) {
    Application->MessageBox("Open Standard DFM error!! " + e.Message(), "Open Error", MB_OKCANCEL);
    return;
  }
  try {
    ReadComponentFromBinary(Form, binary, StoredLayoutReadOptions(codePage));
  } catch (const Exception& e) {
    Application->MessageBox("Can not read DFM data !!  " + e.Message(), "Open Error", MB_OKCANCEL);
  }
  if (!Form->DreamDesigner1->Active()) return;
  // In design the report extension takes the option form's statement again.
  TfrmVRBaseOpt& owner = OptionForm();
  if (Form->SQLReBuilder->Enabled() && !Form->IsBuilderSQLNull() &&
      Form->CheckBaseSQL(owner.SQLSelect, owner.SQLFrom, owner.SQLJoin, owner.SQLWhere, owner.SQLGroupBy,
                         owner.SQLOrderBy)) {
    Form->SetBaseSQL(owner.SQLSelect, owner.SQLFrom, owner.SQLJoin, owner.SQLWhere, owner.SQLGroupBy, owner.SQLOrderBy,
                     false);
    Form->RunJoinWizard();
  }
}
