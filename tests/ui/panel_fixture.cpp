/*
 * Builds the shown form, the selection panel and the edit beside it for a test and takes them down
 * again. The driver is set before the form exists and removed after the form is freed and the
 * waiting messages have run.
 */
#include "panel_fixture.h"

KV_REGISTER_CLASS(TPanelHostForm) {}

void TPanelHostForm::WndProc(TMessage& m) {
  if (m.Msg == WM_OPENWIN) lookups.push_back(ControlFromLParam(m.LParam));
  TForm::WndProc(m);
}

void PanelTest::SetUp() {
  Application->SetDriver(&driver);
  form = Create<TPanelHostForm>(nullptr);
  form->SetName("frmPanelHost");
  form->SetBounds(0, 0, 500, 300);
  panel = Create<TSelectPanel>(form);
  panel->SetName("splTest");
  panel->SetParent(form);
  panel->SetCaption("Dates");
  other = Create<TEdit>(form);
  other->SetName("edOther");
  other->SetParent(form);
  other->SetTop(200);
  form->Show();
  // Tests start with the focus outside the panel.
  other->SetFocus();
}

void PanelTest::TearDown() {
  form->Free();
  Application->ProcessMessages();
  Application->SetDriver(nullptr);
}
