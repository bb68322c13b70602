// The array answer of GetXNData: [N, form entries 1 ... N]. A form entry is
// an array of plain values (positions 1 to 4: the form's keys) and tables,
// two-dimensional arrays [column, row] of thirteen columns, one row per
// sign-off record. A form's keys come before its tables.
#include <algorithm>

#include "lib/alert_log.h"
#include "voucher/vr_format.h"
#include "voucher/vr_signoff_answers.h"
#include "voucher/vr_signoff_dates.h"
#include "voucher/vr_signoff_keys.h"
#include "voucher/vr_signoff_texts.h"

namespace {

// Columns of a record.
constexpr int kTimeColumn = 5, kNameColumn = 10, kTitleColumn = 12;
// The width, in bytes, that each record takes in a sign-off line.
constexpr size_t kFieldWidth = 14;

// A plain value as text; nothing for values that are no plain values.
AnsiString CellText(const Variant& v) {
  if (v.IsArray() || v.IsDispatch()) return {};
  try {
    return VarToStr(v);
  } catch (const Exception&) {
    return {};
  }
}

AnsiString RightAligned(const AnsiString& text) {
  return text.size() < kFieldWidth ? AnsiString(kFieldWidth - text.size(), ' ') + text : text;
}

bool IsTable(const Variant& v) { return v.DimCount() == 2 && v.HighBound(1) - v.LowBound(1) + 1 >= kSignOffColumns; }

void Log(const AnsiString& text) { WriteAlertLog(kReturnValueLog, text, "D"); }

class TArrayReader {
 public:
  TArrayReader(TfrmVRFormat& form, const std::vector<AnsiString>& keys) : form_(form), keys_(keys) {}

  TSignOffLines Read(const Variant& answer) {
    if (!answer.IsArray() || answer.DimCount() != 1 || answer.LowBound() > 0 || answer.HighBound() < 0) return {};
    int64_t count = 0;
    if (!rtl::TryStrToInt64(CellText(answer[0]), count) || count <= 0) return {};
    int last = static_cast<int>(std::min<int64_t>(count, answer.HighBound()));
    for (int i = 1; i <= last; ++i)
      if (answer[i].IsArray() && answer[i].DimCount() == 1) ReadForm(answer[i]);
    return result_;
  }

 private:
  void ReadForm(const Variant& entry) {
    std::vector<AnsiString> formKeys(kSignOffMaxKeys);
    for (int j = entry.LowBound(); j <= entry.HighBound(); ++j) {
      const Variant& item = entry[j];
      if (!item.IsArray()) {
        if (j >= 1 && j <= static_cast<int>(kSignOffMaxKeys)) formKeys[j - 1] = CellText(item);
      } else if (KeysMatch(formKeys)) {
        ReadTable(item);
      }
    }
  }

  // The form is the voucher's: its keys are the voucher's (the form names
  // no more than four).
  bool KeysMatch(const std::vector<AnsiString>& formKeys) const {
    size_t n = std::min(keys_.size(), kSignOffMaxKeys);
    return std::equal(keys_.begin(), keys_.begin() + static_cast<long>(n), formKeys.begin());
  }

  void ReadTable(const Variant& table) {
    if (!IsTable(table)) {
      LogKeys();
      Log("Warrning:sign-off table skipped: not " + rtl::IntToStr(kSignOffColumns) + " columns by rows");
      return;
    }
    result_.found = true;
    bool keysLogged = false;
    for (int row = table.LowBound(2); row <= table.HighBound(2); ++row) ReadRecord(table, row, keysLogged);
  }

  void ReadRecord(const Variant& table, int row, bool& keysLogged) {
    auto cell = [&](int column) { return CellText(table.At(table.LowBound(1) + column, row)); };
    AnsiString title = SignOffServerText(form_, cell(kTitleColumn));
    AnsiString name = SignOffServerText(form_, cell(kNameColumn));
    AnsiString time = rtl::Trim(cell(kTimeColumn));
    if (!time.empty()) {
      bool byPositions = false;
      time = SignOffTimeText(form_.DateStyle, form_.DateSeparator, time, byPositions);
      if (byPositions) Log("Warrning:" + SignOffText(form_, stNotADateTime, false));
    } else {
      Log("Warrning:" + SignOffText(form_, stNoSignOffTime, false));
    }
    if (title.empty() || name.empty() || time.empty()) {
      if (!keysLogged) LogKeys();
      keysLogged = true;
      for (int c = 0; c < kSignOffColumns; ++c) Log(SignOffText(form_, stColumn0 + c, false) + cell(c));
    }
    if (title.empty() && name.empty() && time.empty()) return;
    result_.lines[0] = RightAligned(title) + result_.lines[0];
    result_.lines[1] = RightAligned(name) + result_.lines[1];
    result_.lines[2] = RightAligned(time) + result_.lines[2];
  }

  void LogKeys() const {
    for (size_t i = 0; i < keys_.size(); ++i) Log("Key " + rtl::IntToStr(int64_t(i) + 1) + "=" + keys_[i]);
  }

  TfrmVRFormat& form_;
  const std::vector<AnsiString>& keys_;
  TSignOffLines result_;
};

}  // namespace

TSignOffLines ReadArraySignOff(TfrmVRFormat& Form, const std::vector<AnsiString>& Keys) {
  return TArrayReader(Form, Keys).Read(Form.SignOffAnswer);
}
