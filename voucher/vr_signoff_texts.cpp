/*
 * Looks up a sign-off text by number, offering a built-in default to the form's language lookup.
 */
#include "voucher/vr_signoff_texts.h"

#include <array>

#include "platform/rtl/codepage.h"
#include "ui/kv_form.h"

namespace {

// The index is the key number, so the order must match TSignOffTextKey. Dropping an entry shifts
// the later ones and leaves a null pointer at the end.
constexpr std::array<const char*, 27> kDefaults = {
    "无法Create GetXNData取得Sanctra 的签核资料,可能後端未更新,请更新Tallyqs.exe!!",
    "无法做执行StrToDateTime(mDate),改用固定位数解法!!",
    "签核时间为空",
    "0:关号=",
    "1:支号=",
    "2:流水号=",
    "3:流程角色=",
    "4:收件时间=",
    "5:签核时间=",
    "6:签核状态=",
    "7:收件人ID=",
    "8:收件人姓名=",
    "9:签核人ID=",
    "10:签核人姓名=",
    "11:部门职位代号=",
    "12:签核人职称=",
    "职      称:",
    "签核人姓名:",
    "签核  时间:",
    "关号",
    "支号",
    "签核人",
    "职称",
    "签核结果",
    "签核日期",
    "签核意见",
    "签核最终结果:",
};

}  // namespace

AnsiString SignOffText(TKVForm& Form, int Key, bool ForDisplay) {
  // A key outside the table is still looked up, with an empty default.
  AnsiString def = Key >= 0 && Key < static_cast<int>(kDefaults.size()) ? GB(kDefaults[Key]) : AnsiString();
  return Form.LangText("TfrmVRFormat", "sDefine" + rtl::IntToStr(Key), def, ForDisplay);
}
