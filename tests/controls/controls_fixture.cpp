/*
 * Gives each control test a shown form on a recording driver, and logs the form's messages and
 * clicks for the tests to compare.
 */
#include "controls_fixture.h"

KV_REGISTER_CLASS(TControlsHostForm) {}

void TControlsHostForm::WndProc(TMessage& m) {
  if (m.Msg == WM_OPENWIN) {
    TControl* c = ControlFromLParam(m.LParam);
    lookups.push_back(c);
    // A control that is not found is logged as "?" and kept as null in lookups.
    events.push_back("WM_OPENWIN " + (c ? c->Name() : AnsiString("?")));
  }
  TForm::WndProc(m);
}

void TControlsHostForm::Clicked(TObject*) { events.push_back("OnClick"); }

void ControlsTest::SetUp() {
  Application->SetDriver(&driver);
  form = Create<TControlsHostForm>(nullptr);
  form->SetName("frmControls");
  form->SetBounds(0, 0, 600, 400);
  form->Show();
}

void ControlsTest::TearDown() {
  form->Free();
  // Handles what freeing the form left queued while the driver is still attached.
  Application->ProcessMessages();
  Application->SetDriver(nullptr);
}

std::vector<AnsiString> ControlsTest::Messages() const {
  std::vector<AnsiString> out;
  for (const auto& r : driver.Record())
    if (r.kind == "dialog") out.push_back(r.text);
  return out;
}
