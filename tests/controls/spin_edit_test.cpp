// The spin edit drops a sign that stands after the first character; a blank
// text raises no OnChange.
#include "controls_fixture.h"
#include "platform/forms/input.h"
#include "ui/controls/kv_spin_edit.h"

namespace {

using KvSpinEditTest = ControlsTest;

struct TChanges {
  std::vector<AnsiString> seen;
  void Change(TObject* sender) { seen.push_back(static_cast<TKvSpinEdit*>(sender)->Text()); }
};

TEST_F(KvSpinEditTest, ASignAfterTheFirstCharacterTakesTheLastCharacterAway) {
  struct Case {
    const char* text;
    const char* result;
    int changes;  // one per pass: each removal sets the text again
  } cases[] = {
      {"12", "12", 1},
      {"-5", "-5", 1},
      {"+5", "+5", 1},
      {"12-", "12", 2},
      {"1-2", "1", 3},
      {"1+23", "1", 4},   // the rule removes the last character, not the sign
      {"-5-", "-5", 2},   // a sign after the first character, whatever stands first
      {"", "", 0},
      {"  ", "  ", 0},
  };
  for (const Case& c : cases) {
    auto* spin = Add<TKvSpinEdit>("spnCount");
    spin->SetText("7");
    TChanges changes;
    spin->OnChange = TNotifyEvent::Of<&TChanges::Change>(&changes);
    spin->SetText(c.text);
    EXPECT_EQ(spin->Text(), c.result) << c.text;
    EXPECT_EQ(static_cast<int>(changes.seen.size()), c.changes) << c.text;
    for (const auto& seen : changes.seen) EXPECT_EQ(seen, c.result) << "OnChange sees the final text";
    spin->Free();
  }
}

TEST_F(KvSpinEditTest, AMinusTypedAfterANumberIsDropped) {
  auto* spin = Add<TKvSpinEdit>("spnCount");
  spin->SetFocus();
  spin->SelectAll();
  TypeText(spin, "12-");
  EXPECT_EQ(spin->Text(), "12");
  TypeText(spin, "3");
  EXPECT_EQ(spin->Text(), "123");
}

}  // namespace
