// Range ordering: when the focus leaves the selection panel, its start and end
// texts are put in ascending order by ValueType, then the panel's OnExit runs.
// Nothing raises and nothing is shown: texts that are no numbers count as 0,
// texts that are no dates as "no date", which is earlier than every date.
#include <cstdlib>

#include "lib/string_helpers.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numbers.h"
#include "ui/controls/select_panel.h"

namespace {
// A whole number of the text, or nothing.
std::optional<int> WholeNumber(const AnsiString& text) {
  int64_t v = 0;
  if (!rtl::TryStrToInt64(rtl::Trim(text), v) || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

// "[sign]whole.fraction" of a decimal text: the whole part without leading
// zeros, the fraction's digits as typed; "0.0" for a text that is no number.
AnsiString FloatRangeText(const AnsiString& text) {
  AnsiString t = rtl::Trim(text), sign;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    if (t[0] == '-') sign = "-";
    t.erase(0, 1);
  }
  size_t dot = t.find('.');
  AnsiString whole = t.substr(0, dot), fraction = dot == AnsiString::npos ? "" : t.substr(dot + 1);
  auto digits = [](const AnsiString& s) { return s.find_first_not_of("0123456789") == AnsiString::npos; };
  if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction)) return "0.0";
  size_t nonZero = whole.find_first_not_of('0');
  whole = nonZero == AnsiString::npos ? "0" : whole.substr(nonZero);
  return sign + whole + "." + (fraction.empty() ? "0" : fraction);
}
}  // namespace

int TSelectPanel::CountSeparators(const AnsiString& text) const {
  if (dateSign_.empty()) return 0;
  int n = 0;
  AnsiString t = text;
  for (size_t at; (at = t.find(dateSign_)) != AnsiString::npos; t = t.substr(at + 1)) ++n;
  return n;
}

std::optional<TDateTime> TSelectPanel::DateTextToDate(const AnsiString& text) const {
  AnsiString t = rtl::Trim(text);
  if (t.empty() || t == rtl::Trim(emptyMaskText_)) return std::nullopt;
  switch (CountSeparators(t)) {
    case 1:  // one part is missing: the first day (or, month first, the first of the month)
      switch (dateType_) {
        case dt_MMDDYYYY: t = rtl::Copy(t, 1, 2) + dateSign_ + "01" + rtl::Copy(t, 3, 5); break;
        case dt_DDMMYYYY: t = "01" + dateSign_ + t; break;
        default: t = t + dateSign_ + "01"; break;
      }
      break;
    case 2: break;
    default: return std::nullopt;
  }
  int part[3];
  for (int& p : part) {
    AnsiString head;
    CutToken(t, dateSign_, head);
    std::optional<int> v = WholeNumber(head);
    if (!v) return std::nullopt;
    p = *v;
  }
  int year, month, day;
  switch (dateType_) {
    case dt_YYYYMMDD: year = part[0], month = part[1], day = part[2]; break;
    case dt_MMDDYYYY: year = part[2], month = part[0], day = part[1]; break;
    case dt_DDMMYYYY: year = part[2], month = part[1], day = part[0]; break;
    case dt_YYMMDD:
    case dt_YYYMMDD: year = part[0] + 1911, month = part[1], day = part[2]; break;
    default: return std::nullopt;
  }
  TDateTime date = 0;
  if (!rtl::TryEncodeDate(year, month, day, date)) return std::nullopt;
  return date;
}

void TSelectPanel::OrderDateRange(const AnsiString& dateSign, TDateType dateType, AnsiString& startText,
                                  AnsiString& endText) {
  // The texts are read with the sign and type given (the panel's own, as DoExit passes them).
  AnsiString keptSign = dateSign_;
  TDateType keptType = dateType_;
  dateSign_ = dateSign;
  dateType_ = dateType;
  std::optional<TDateTime> start = DateTextToDate(startText), end = DateTextToDate(endText);
  dateSign_ = keptSign;
  dateType_ = keptType;
  if (start && (!end || *start > *end)) std::swap(startText, endText);
}

void TSelectPanel::DoExit() {
  if (!rtl::StartsText("!", BeginEdit->EditMask())) {
    BeginEdit->SetText(rtl::Trim(BeginEdit->Text()));
    FinalEdit->SetText(rtl::Trim(FinalEdit->Text()));
  }
  AnsiString start = BeginEdit->Text(), end = FinalEdit->Text();
  if (!start.empty() && !end.empty()) {
    // Blank masked entries and the discard text are never moved.
    auto exempt = [&] {
      if (start == emptyMaskText_ || end == emptyMaskText_) return true;
      return useDiscard_ && (rtl::Trim(start) == discard_ || rtl::Trim(end) == discard_);
    };
    bool exchange = false;
    switch (valueType_) {
      case vt_String:
      case vt_Time:
        exchange = !exempt() && start > end;
        break;
      case vt_Number:
        exchange = rtl::StrToIntDef(rtl::Trim(start), 0) > rtl::StrToIntDef(rtl::Trim(end), 0);
        break;
      case vt_Date:
        if (!autoChangeDateSite_ || exempt()) break;
        if (dateType_ == dt_NoneCare) {
          exchange = start > end;
        } else {
          AnsiString s = start, e = end;
          OrderDateRange(dateSign_, dateType_, s, e);
          exchange = s != start;
        }
        break;
      case vt_Float: {
        start = FloatRangeText(start);
        end = FloatRangeText(end);
        BeginEdit->SetText(start);
        FinalEdit->SetText(end);
        exchange = rtl::StrToFloat(start) > rtl::StrToFloat(end);
        break;
      }
      case vt_OtherMask:
        break;
    }
    if (exchange) {
      BeginEdit->SetText(end);
      FinalEdit->SetText(start);
    }
  }
  OnExit.Fire(this);
}
