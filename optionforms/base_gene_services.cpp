// Host services: the manager's service objects, the system-option cache, the
// program name, validator queries, counters, lookup, date and phrase windows,
// and help.
#include "lib/date_helpers.h"
#include "lib/string_helpers.h"
#include "platform/rtl/codepage.h"
#include "optionforms/base_gene.h"
#include "platform/rtl/datetime.h"
#include "platform/automation/ole_objects.h"

namespace {

// Supplies the label GetSysParam hands out when one of the four category options has no stored
// value. The case of the name is ignored; UI code page "437" selects the English set and any other
// the Chinese one. A name outside the four gives an empty text.
AnsiString DefaultCategoryLabel(const AnsiString& name, const AnsiString& uiCodePage) {
  AnsiString n = rtl::UpperCase(name);
  if (uiCodePage == "437") {
    if (n == "SYS007") return "Inv.Cate.1";
    if (n == "SYS008") return "Inv.Cate.2";
    if (n == "SYS009") return "Inv.Cate.3";
    if (n == "SYS010") return "Inv.Cate.4";
    return {};
  }
  if (n == "SYS007") return GB("商品分类方式一");
  if (n == "SYS008") return GB("商品分类方式二");
  if (n == "SYS009") return GB("商品分类方式三");
  if (n == "SYS010") return GB("商品分类方式四");
  return {};
}

// Keep this list in step with DefaultCategoryLabel: GetSysParam returns that label at once for a
// name accepted here, so a name added only here would come back empty.
bool IsCategoryOption(const AnsiString& name) {
  AnsiString n = rtl::UpperCase(name);
  return n == "SYS007" || n == "SYS008" || n == "SYS009" || n == "SYS010";
}

}  // namespace

// A manager is created here only when IsDLL() is false; otherwise Manager stays as it was before
// the call. The counter and the validator are fetched in separate try blocks, so a failure with
// the first does not keep the second from being fetched.
void TfrmBaseGene::GetHostServices() {
  if (!IsDLL()) {
    try {
      Manager = CreateOleObject("PelmarWorkCenter.Manager");
    } catch (const Exception&) {
      Manager = Variant();
    }
  }
  try {
    // The order matters: GetSysParam("") fills SysParams through ComCounter, and the title is then
    // read from that cache. An exception while the options load also resets ComCounter to empty.
    ComCounter = Manager.Call("Com_Counter");
    GetSysParam("");
    SysTitle = GetSysParam("KVR002");
  } catch (const Exception&) {
    ComCounter = Variant();
  }
  try {
    ComValidator = Manager.Call("Com_Validator");
  } catch (const Exception&) {
    ComValidator = Variant();
  }
}

void TfrmBaseGene::GetF2Window() {
  // Bit value 4 asks for the lookup window: flags of 6 (4+2) fetch it, flags of 3 (2+1) leave
  // ComF2Window untouched.
  if (!(ServiceFlags & 4)) return;
  try {
    ComF2Window = Manager.Call("Com_F2Window");
  } catch (const Exception&) {
    ComF2Window = Variant();
  }
}

// An empty Name loads the cache from the host and yields no option value; any other name is
// answered from SysParams without a host call.
AnsiString TfrmBaseGene::GetSysParam(const AnsiString& Name) {
  AnsiString result;
  if (!Name.empty()) {
    try {
      if (SysParams) result = SysParams->Values(Name);
    } catch (const Exception&) {
      result.clear();
    }
  } else if (!ComCounter.IsEmpty()) {
    Variant company = CompanyID;
    Variant answer = ComCounter.Call("GetSysInfo", {Variant::ByRef(company)});
    // The first index selects name (0) or value (1), the second runs over the options.
    if (!answer.IsEmpty() && SysParams)
      for (int i = answer.LowBound(2); i <= answer.HighBound(2); ++i)
        SysParams->SetValue(VarToStr(answer.At(0, i)), VarToStr(answer.At(1, i)));
  }
  if (result.empty() && IsCategoryOption(Name)) return DefaultCategoryLabel(Name, GetUICodePage());
  if (FormConverted) result = VarToStr(ConvertDBToUI(result));
  return result;
}

int TfrmBaseGene::GetDateStyle() {
  // A missing or non-numeric option gives style 1. The result stays in DateStyle, which PickDate
  // also reads directly.
  DateStyle = rtl::StrToIntDef(GetSysParam("Sys001"), 1);
  return DateStyle;
}

AnsiString TfrmBaseGene::GetDateSeparator() {
  AnsiString sep = GetSysParam("Sys002");
  DateSep = sep.empty() ? AnsiString("/") : sep;
  return DateSep;
}

AnsiString TfrmBaseGene::LoadProgramName() {
  AnsiString result;
  try {
    Variant row;
    // Without a match the name becomes empty and the log setting is left alone; an exception
    // instead gives ProgramID as the name and turns the log off.
    if (DataQuery("GRVMB", "01", false, row, Variant::ArrayOf({ProgramID}))) {
      result = VarToStr(row[0]);
      SetWantLog(VarToStr(row[4]) == "Y");
      if (row.HighBound() >= 7 && GetUICodePage() == "437") result = VarToStr(row[7]);
    }
  } catch (const Exception&) {
    result = ProgramID;
    SetWantLog(false);
  }
  ProgramName = result;
  return result;
}

// False can mean that the validator said no, that there is none, or that the call raised. In the
// last two cases Result keeps the caller's value.
bool TfrmBaseGene::DataQuery(const AnsiString& Name, const AnsiString& Kind, bool IsQuery, Variant& Result,
                             const Variant& Key) {
  Variant key = KvConverter ? KvConverter->UIToDB(Key) : Key;
  if (ComValidator.IsEmpty()) return false;
  bool answer = false;
  try {
    try {
      // Swallowed on its own, so that a validator refusing this property is still queried.
      ComValidator.Set("BaseLimited", Variant(BaseLimited));
    } catch (const Exception&) {
    }
    // Locals back the by-reference arguments, so Result is replaced only once the call and its
    // boolean conversion have succeeded.
    Variant name = Name, kind = Kind, db = DBName;
    Variant result = Result;
    answer = ComValidator
                 .Call(IsQuery ? "QueryData" : "CheckValue",
                       {Variant::ByRef(name), Variant::ByRef(kind), Variant::ByRef(db), Variant::ByRef(key),
                        Variant::ByRef(result)})
                 .AsBoolean();
    Result = result;
  } catch (const Exception&) {
    return false;
  }
  if (FormConverted) Result = ConvertDBToUI(Result);
  return answer;
}

void TfrmBaseGene::GetCounter(const AnsiString& Name, const Variant& Params, Variant& Result) {
  // Cleared first, so the caller sees an empty result when there is no counter. Unlike DataQuery,
  // an exception from the call goes on to the caller.
  Result = Variant();
  if (ComCounter.IsEmpty()) return;
  Variant params = Params;
  Result = ComCounter.Call("GetCounter", {Variant(rtl::UpperCase(Name)), Variant::ByRef(params),
                                          Variant::ArrayOf({CompanyID, DBName})});
  if (FormConverted) Result = ConvertDBToUI(Result);
}

void TfrmBaseGene::F2Lookup(const AnsiString& Name, const AnsiString& Kind, const Variant& Cond,
                            const AnsiString& Text, bool Multi, Variant& Result) {
  if (ComF2Window.IsEmptyOrNull()) {
    Result = Variant();
    return;
  }
  Variant cond = KvConverter ? KvConverter->UIToDB(Cond) : Cond;
  Variant text = KvConverter ? KvConverter->UIToDB(Text) : Variant(Text);
  // Bounds 0 to 18 make 19 slots, and the window receives them as one array argument. Values are
  // told apart by position alone, so a slot must not be moved or dropped.
  Variant args = Variant::CreateArray(0, 18);
  args[0] = Name;
  args[1] = Kind;
  args[2] = cond;
  args[3] = Multi;
  args[4] = text;
  args[5] = CompanyID;
  args[6] = DBName;
  args[7] = static_cast<long long>(Handle());
  args[8] = 1;
  args[9] = false;
  args[10] = ProgramID;  // the asking program
  args[11] = AnsiString();
  args[12] = AnsiString();
  args[13] = AnsiString();
  args[14] = VarToStr(Variant(BaseLimited));
  args[15] = ExtraRight;
  args[16] = CostRight;
  args[17] = Manager;
  args[18] = UserID;
  Result = ComF2Window.Call("F2GetData", {args});
  if (FormConverted) Result = ConvertDBToUI(Result);
}

AnsiString TfrmBaseGene::PickDate(const AnsiString& Text) {
  if (ComF2Window.IsEmpty()) return {};
  // The window opens on the text when it is a date "YYYYMMDD"; an
  // eight-character display text ("94/01/02") is no such date.
  AnsiString start = Text.size() == 8 && Date8ToDate(Text) != 0 ? Text : rtl::FormatDateTime("yyyymmdd", rtl::Date());
  AnsiString answer = rtl::Trim(
      VarToStr(ComF2Window.Call("ShowInputDay", {Variant::ArrayOf({DateStyle > 3, start, DBName})})));
  // An empty answer keeps the text as it was, while an answer that does not read as a date gives
  // an empty text.
  if (answer.empty()) return Text;
  TDateTime d = Date8ToDate(answer);
  if (d == 0) return {};
  return DateToStyledText(GetDateStyle(), GetDateSeparator(), d);
}

void TfrmBaseGene::FillPhrase(TWinControl* control) {
  AnsiString phrase;
  if (!ComF2Window.IsEmpty()) {
    Variant user = UserID, db = DBName;
    phrase = VarToStr(ComF2Window.Call(
        "GetPhrase", {Variant::ByRef(user), Variant::ByRef(db), Variant(static_cast<long long>(Handle()))}));
  }
  if (FormConverted) phrase = VarToStr(ConvertDBToUI(phrase));
  // An empty phrase leaves the control's text alone.
  if (!phrase.empty() && control) control->SetText(phrase);
}

bool TfrmBaseGene::ShowHelp() {
  if (ProgramID.size() < 4) return false;
  AnsiString help;
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(ProgramID[3])));
  size_t next = 4;
  // The topic is built from the letters after the three-character prefix. "ABCMR07" gives "8" for
  // M, "2" for R and the last two characters "07", so "82070000" is sent with "ABC"; "ABCB12" has
  // no A or M and gives "13120000".
  if (c == 'A' || c == 'M') {
    help = c == 'A' ? "6" : "8";
    if (ProgramID.size() <= next) return false;
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(ProgramID[next])));
  } else {
    help = "1";
  }
  if (c == 'B') help += "3";
  else if (c == 'R') help += "2";
  else return false;
  help += ProgramID.substr(ProgramID.size() - 2);
  Manager.Call("CallHelp", {Variant::ArrayOf({ProgramID.substr(0, 3), help + "0000"})});
  return true;
}
