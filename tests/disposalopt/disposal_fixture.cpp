/*
 * Opens the disposal form through the plug-in's controller and gives tests a view of what it does.
 * Open wraps the real manager in a recorder that writes each call to log, and Queries later reads
 * the validator's lookups from that log. The statement helpers run BuildSQL and then CompleteSQL,
 * and Rows sends such a statement to the form's application server. Open has to come before the
 * other helpers, since they work on form or on the log it fills.
 */
#include "disposal_fixture.h"

#include "platform/automation/ole_objects.h"
#include "platform/db/data_packet.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "ui/controls/select_panel.h"

// The controller frees the form before it goes itself, and both before the base fixture. Clearing
// the pointers lets a test call TearDown and SetUp in mid-test and open another form.
void DisposalFormTest::TearDown() {
  if (controller) {
    controller->FreeForm();
    controller->Free();
    controller = nullptr;
  }
  form = nullptr;
  OptionFormTest::TearDown();
}

TfrmFxmr19* DisposalFormTest::Open(const AnsiString& user) {
  controller = dynamic_cast<TDLLVRCtrller*>(GetController());
  controller->Manager = Recorded(CreateOleObject("PelmarWorkCenter.Manager"), log);
  EXPECT_EQ(controller->OpenForm(StartParams(user, "QVTest60")), 0);
  form = dynamic_cast<TfrmFxmr19*>(controller->OptionForm);
  EXPECT_NE(form, nullptr);
  if (form) EXPECT_EQ(form->MsgCodes, "") << form->MsgTexts;
  // Drops what opening the form itself caused, so tests see only their own actions.
  driver.ClearRecord();
  log->calls.clear();
  return form;
}

AnsiString DisposalFormTest::StatementOfConditions() {
  EXPECT_TRUE(form->CollectRunArrays()) << form->MsgTexts;
  Variant sql;
  form->BuildSQL(0, form->RunArrays[2], sql);
  form->CompleteSQL(sql);
  return VarToStr(sql);
}

AnsiString DisposalFormTest::StatementOfKey(const Variant& Key) {
  Variant sql;
  form->BuildSQL(1, Key, sql);
  form->CompleteSQL(sql);
  return VarToStr(sql);
}

std::vector<std::string> DisposalFormTest::Rows(const AnsiString& SQL) {
  form->AppServer.Call("DataRequest", {Variant("Provider1"), Variant(SQL)});
  TDataPacket packet = DecodeDataPacket(form->AppServer.Call("GetRecords", {Variant("Provider1")}));
  auto column = [&](const char* name) {
    for (size_t i = 0; i < packet.fields.size(); ++i)
      if (rtl::SameText(packet.fields[i].name, name)) return i;
    // Marks the test as failed but goes on with column 0, so the rows built afterwards mean
    // nothing.
    ADD_FAILURE() << "no column " << name;
    return size_t{0};
  };
  size_t type = column("TC001"), number = column("TC002"), department = column("TD003");
  std::vector<std::string> rows;
  for (const auto& r : packet.rows)
    rows.push_back(VarToStr(r[type]) + " " + VarToStr(r[number]) + " " + VarToStr(r[department]));
  return rows;
}

void DisposalFormTest::EnterVoucherType(const AnsiString& Type) {
  form->edtTC001->SetFocus();
  form->edtTC001->SetText(Type);
  form->splTC002->BeginEdit->SetFocus();
}

std::vector<std::string> DisposalFormTest::Queries(const AnsiString& Table) const {
  std::vector<std::string> out;
  for (const TDispatchCall& c : log->calls) {
    if (!rtl::SameText(c.member, "CheckValue") && !rtl::SameText(c.member, "QueryData")) continue;
    // The table is argument 0, the kind argument 1 and the key values argument 3, so shorter calls
    // cannot be reported.
    if (c.args.size() < 4 || !rtl::SameText(VarToStr(c.args[0]), Table)) continue;
    std::string entry = VarToStr(c.args[1]) + ":";
    const Variant& key = c.args[3];
    for (int i = key.LowBound(); key.IsArray() && i <= key.HighBound(); ++i)
      entry += (i > key.LowBound() ? "," : "") + (key[i].IsEmpty() ? std::string("<empty>") : VarToStr(key[i]));
    out.push_back(entry);
  }
  return out;
}
