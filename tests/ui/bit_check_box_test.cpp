// The bit check box's states: clicks, the space key, the accelerator, program changes.
#include "panel_fixture.h"
#include "platform/forms/input.h"

namespace {

struct TClicks {
  int n = 0;
  void Click(TObject*) { ++n; }
};

TEST_F(PanelTest, TheBitCheckBoxTogglesOnClicksButNotOnProgramChanges) {
  auto* box = Create<TBitCheckBox>(form);
  box->SetParent(form);
  box->SetCaption("&Total");
  TClicks clicks;
  box->OnClick = TNotifyEvent::Of<&TClicks::Click>(&clicks);
  box->SetChecked(true);
  box->SetState(cbGrayed);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks.n, 0);
  // The grayed box already reports Checked() as false, so a setter that compared with Checked()
  // alone would leave it grayed. The next check wants cbUnchecked.
  box->SetChecked(false);
  EXPECT_EQ(box->State(), cbUnchecked);

  ClickControl(box);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks.n, 1);
  EXPECT_EQ(form->ActiveControl(), box);
  box->SetAllowGrayed(true);
  TCheckBoxState seen[3];
  // The box is checked when the loop starts, so three presses go through unchecked and grayed and
  // back to checked. Each press counts as a click, which takes the counter from 1 to 4.
  for (TCheckBoxState& s : seen) {
    PressKey(box, VK_SPACE);
    s = box->State();
  }
  EXPECT_EQ(seen[0], cbUnchecked);
  EXPECT_EQ(seen[1], cbGrayed);
  EXPECT_EQ(seen[2], cbChecked);
  EXPECT_EQ(clicks.n, 4);

  other->SetFocus();
  PressKey(other, 'T', ssAlt);  // the accelerator focuses and toggles, without OnClick
  EXPECT_EQ(form->ActiveControl(), box);
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_EQ(clicks.n, 4);
}

}  // namespace
