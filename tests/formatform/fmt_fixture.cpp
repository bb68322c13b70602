/*
 * Gives each test a new option form owning one format form; TearDown frees the unowned forms
 * first, then the option form, and finally handles the messages still pending.
 */
#include "formatform/fmt_fixture.h"

#include "platform/forms/application.h"

void FormatFormTest::SetUp() {
  opt = static_cast<TfrmVRBaseOpt*>(TfrmVRBaseOpt::StaticClass()->Create(nullptr));
  fmt = NewFormatForm();
}

void FormatFormTest::TearDown() {
  for (TfrmVRBaseFmt* f : unowned_) f->Free();
  opt->Free();
  Application->ProcessMessages();
}

TfrmVRBaseFmt* FormatFormTest::NewFormatForm(TClass cls, bool owned) {
  TfrmVRBaseFmt* f = CreateFormatFormOf(cls ? cls : TfrmVRBaseFmt::StaticClass(), owned ? opt : nullptr, kNewFormat);
  if (!owned) unowned_.push_back(f);
  return f;
}
