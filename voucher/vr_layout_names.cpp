// Around the stored layouts: the format-name dialog and its rules, the
// longest name the layout table takes, the local backups of layouts that
// could not be saved, the background picture's name and the messages.
#include "platform/forms/dialogs.h"
#include "platform/os/path_map.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/format.h"
#include "platform/vendor/saveloadform.h"
#include "voucher/layout_file_names.h"
#include "voucher/vr_base_fmt.h"

namespace {
constexpr const char* kMessageClass = "TfrmVRBaseFmt";
constexpr const char* kNameLengthSQL =
    "select col.length from syscolumns col inner join sysobjects obj on obj.id=col.id where obj.name = 'WARRANT' "
    "AND col.name ='NT002'";
}  // namespace

// ---------------------------------------------------------------- messages

AnsiString TfrmVRBaseFmt::LayoutText(const char* Key, const AnsiString& Default, bool ConvertDefault) {
  return LangText(kMessageClass, Key, Default, ConvertDefault);
}

int TfrmVRBaseFmt::ShowLayoutMessage(const AnsiString& Text, bool WholeConverted, TMsgDlgType Type,
                                     TMsgDlgButtons Buttons) {
  return ConvMessageDlg(WholeConverted ? VarToStr(ConvertByMode(UIMode, Variant(Text))) : Text, Type, Buttons);
}

AnsiString TfrmVRBaseFmt::FormatLayoutText(const AnsiString& Text, const std::vector<Variant>& Args) {
  try {
    return rtl::Format(Text, Args);
  } catch (const EConvertError&) {
    return Text;  // a language text whose directives do not fit the values
  }
}

int TfrmVRBaseFmt::TextCodePage() const { return UIMode == 2 ? rtl::CP_BIG5 : rtl::CP_GB2312; }

// ---------------------------------------------------------------- file names

AnsiString TfrmVRBaseFmt::LocalLayoutFileName(const AnsiString& Name) const {
  const AnsiString& path = OptionForm().TabuloDataPath;
  return LayoutBackupFileName(path.empty() ? ClientRoot + "C_DATA\\" : path, UIMode == 2, ClassName(), Name);
}

AnsiString TfrmVRBaseFmt::BackgroundEmfFileName() const {
  return BackgroundPictureFileName(ClientRoot, ClassName(), QuickRep1->PageStyle());
}

void TfrmVRBaseFmt::SaveLayoutToLocalFile(const AnsiString& Name) {
  Hide();
  try {
    SaveMyFormToFile(this, os::MapPath(LocalLayoutFileName(Name)), TextCodePage());
  } catch (...) {
    ShowLayoutMessage(GB("保存本地文件失败，请检查自定义凭证路径是否存在或是否有权限写入!"), true, mtWarning, {mbOK});
    SavedFlag = false;
    Abort();
  }
}

// ---------------------------------------------------------------- the name dialog

bool TfrmVRBaseFmt::AskFormatName(AnsiString& Name, AnsiString Caption, AnsiString Prompt) {
  Name = FormatName;
  AnsiString input = VarToStr(ToDisplayText(Variant(FormatName)));
  if (GetSystemCodePage() == "950") {
    // Only a converting interface has a translator; without one the texts stay.
    if (TTranslator* translator = GetTranslator()) {
      Caption = translator->ToBIG5(Caption);
      Prompt = translator->ToBIG5(Prompt);
    }
  }
  // A refused name is asked for again; whoever answers the dialog without ever
  // changing it (an unattended session) ends as a cancel, not in a loop.
  constexpr int kMaxAttempts = 1000;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (!InputQuery(Caption, Prompt, input)) return false;
    Name = VarToStr(ToStorageText(Variant(input)));
    if (Name.size() > static_cast<size_t>(std::max(0, NameMaxLength))) {
      ShowLayoutMessage(FormatLayoutText(LayoutText("NameLengthError", GB("自定单据格式名称不可大于 %d 码"), true),
                                         {Variant(NameMaxLength)}),
                        false, mtWarning, {mbOK});
      continue;
    }
    if (IsNewFormatName(Name)) {
      ShowLayoutMessage(LayoutText("PlsNewName", GB("请输入一个新的凭证格式档名称"), true), false, mtWarning, {mbOK});
      continue;
    }
    if (!Name.empty()) return true;
    if (ShowLayoutMessage(LayoutText("NameIsBlank", GB("当前的凭证格式档名称为空白，是否继续保存？"), true), false,
                          mtWarning, {mbYes, mbNo}) == mrYes)
      return true;
  }
  return false;
}

int TfrmVRBaseFmt::GetFormatNameMaxLength() {
  try {
    Variant answer;
    GetCounter("SimpleSql", Variant::ArrayOf({AnsiString(kNameLengthSQL), AnsiString("length")}), answer);
    if (answer.IsEmptyOrNull() || !answer.IsArray()) return 0;
    if (answer.DimCount() == 2) return answer.At(answer.LowBound(1), answer.LowBound(2)).AsInteger();
    const Variant& row = answer[answer.LowBound()].Deref();
    return row.IsArray() ? row[row.LowBound()].AsInteger() : 0;
  } catch (...) {
    return 0;  // no answer: no name fits
  }
}
