// Run arrays: the environment settings, option names and option values that a
// run gathers from the form, checked and converted for the database.
#include "platform/rtl/codepage.h"
#include "optionforms/base_gene.h"
#include "platform/rtl/datetime.h"
#include "ui/controls/db_label.h"

namespace {

// Slots run from 1 to high and start as Null, so a slot that nobody fills can be told from a
// filled one in CheckArray.
Variant NullArray(int high) {
  Variant a = Variant::CreateArray(1, high);
  for (int i = 1; i <= high; ++i) a[i] = Variant::Null();
  return a;
}

// The check of an array against its count; shows W 000002 or W 000003.
bool CheckArray(TfrmBaseGene& form, const Variant& a, int count, const char* key, const char* defaultCaption) {
  AnsiString caption = form.LangText("TfrmBaseGene", key, GB(defaultCaption));
  // The arrays start at 1, so the high bound equals the number of slots.
  if (a.HighBound() != count) {
    form.ShowMsg("W", "000002", {}, {caption, rtl::IntToStr(count), rtl::IntToStr(a.HighBound())});
    return false;
  }
  for (int i = 1; i <= count; ++i)
    if (a[i].IsEmptyOrNull()) {
      form.ShowMsg("W", "000003", {}, {caption, rtl::IntToStr(count), rtl::IntToStr(i)});
      return false;
    }
  return true;
}

}  // namespace

void TfrmBaseGene::SetConditionCount(int N) {
  // N counts as the total once ConditionCount exceeds BaseConditionCount, otherwise as an addition
  // to the base. With a base of 1 and a count of 1, N = 3 gives 4; with a count of 4, N = 3 gives
  // 3.
  ConditionCount = ConditionCount > BaseConditionCount ? N : N + BaseConditionCount;
}

bool TfrmBaseGene::CollectRunArrays() {
  // A condition count of zero passes only when PresetAutoRun is set.
  if (EnvCount < 1 || (ConditionCount < 1 && !PresetAutoRun)) {
    ShowMsg("I", "000003", {}, {AnsiString()});
    return false;
  }
  Variant env = NullArray(EnvCount);
  Variant opt = NullArray(ConditionCount);
  Variant info = NullArray(ConditionCount);
  int n = ConditionCount - BaseConditionCount;
  // Each array is filled and checked before the next one is begun, and any failure returns before
  // RunArrays is assigned, so the previous value stays.
  if (!GetOptions(opt, n)) return false;
  if (!CheckArray(*this, opt, ConditionCount, "sOption", "选择条件文字")) return false;
  if (!GetOptionInfo(info, n)) return false;
  if (!CheckArray(*this, info, ConditionCount, "sOptionInf", "选择条件信息")) return false;
  if (!GetEnvSetting(env, EnvCount)) return false;
  if (!CheckArray(*this, env, EnvCount, "sEnvSetting", "环境设置")) return false;
  Variant run = Variant::CreateArray(0, 2);
  run[0] = env;
  run[1] = KvConverter ? KvConverter->UIToDB(opt) : opt;
  run[2] = KvConverter ? KvConverter->UIToDB(info) : info;
  RunArrays = run;
  return true;
}

// Writes slots 1 to 9 whatever the count, so EnvCount must be at least 9; a slot above 9 left Null
// makes CheckArray refuse the run.
bool TfrmBaseGene::GetEnvSetting(Variant& Env, int) {
  Env[1] = rtl::UpperCase(ProgramID);
  Env[2] = EnvCount;
  Env[3] = ConditionCount;
  Env[4] = CompanyID;
  Env[5] = UserID;
  Env[6] = DBName;
  Env[7] = Variant::FromDate(rtl::Now());
  Env[8] = ServerProgID;
  Env[9] = rtl::UpperCase(ProgramKind);
  return true;
}

bool TfrmBaseGene::GetOptions(Variant& Options, int Count) {
  OptionNamesReady = true;
  AnsiString code;
  bool ok = true;
  try {
    if (!lblToday) throw EInvalidOperation("The form has no print-date label");
    // Count + BaseConditionCount is the last slot: with a base of 1 and 3 more conditions, slot 4.
    // GetOptionInfo puts the matching value at the same index.
    Options[Count + BaseConditionCount] = Variant::ArrayOf({lblToday->Caption(), "edPrintDate"});
  } catch (const Exception&) {
    code = "E;000030;" + GetMessageText("I", "000011");
    ok = false;
  }
  CollectMessage(code);
  return ok;
}

bool TfrmBaseGene::GetOptionInfo(Variant& Info, int Count) {
  AnsiString code;
  bool ok = true;
  try {
    if (!edPrintDate) throw EInvalidOperation("The form has no print-date field");
    AnsiString t = rtl::Trim(edPrintDate->Text());
    AnsiString sep = GetDateSeparator();
    AnsiString v;
    // A separator at either end of the trimmed text marks an incomplete date: with "/", "2024/05/"
    // is stored as an empty text, not converted.
    if (!t.empty() && !(t.front() == sep.front() || t.back() == sep.front()))
      v = DateToStorage(edPrintDate->Text());
    Info[BaseConditionCount + Count] = v;
  } catch (const Exception&) {
    code = "E;000030";
    ok = false;
  }
  CollectMessage(code);
  return ok;
}
