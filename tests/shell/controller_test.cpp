// The controller the host drives, in process: the plug-in is linked into the
// test, so its load-time bindings have run as they do in a host.
#include <gtest/gtest.h>

#include "disposal/fxmr19_opt.h"
#include "platform/automation/ole_objects.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "shell/vr_controller.h"
#include "support/test_install.h"

namespace {

// A host's side of the notifications.
struct Host {
  std::vector<int32_t> codes;
  TDLLBaseController* freeOnDestroy = nullptr;
  AnsiString captionWhenShown;  // the form's caption when ncFormShow arrived
  void OnNotify(int32_t code, TObject* sender) {
    codes.push_back(code);
    if (code == ncFormShow)
      if (auto* c = dynamic_cast<TDLLVRCtrller*>(sender); c && c->OptionForm) captionWhenShown = c->OptionForm->Caption();
    if (code == ncFormDestroy && freeOnDestroy) {
      TDLLBaseController* c = freeOnDestroy;
      freeOnDestroy = nullptr;
      c->Free();
    }
  }
};

Variant StartParams() { return Variant::ArrayOf({"796", "QVTest60", "QVTest60"}); }

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    DefaultDriver().ClearRecord();
    controller = GetController();
    controller->Manager = CreateOleObject("PelmarWorkCenter.Manager");
    controller->OnNotify = TDLLNotifyEvent::Of<&Host::OnNotify>(&host);
  }
  void TearDown() override {
    if (controller) controller->Free();
    Application->ProcessMessages();
  }
  TestInstall install;
  Host host;
  TDLLBaseController* controller = nullptr;
};

TEST_F(Controller, EveryOperationHasItsNoFormResult) {
  EXPECT_TRUE(controller->FormFreed());
  EXPECT_EQ(controller->GetVersion(), u"");
  EXPECT_EQ(controller->GetFormVisible(), 0);
  EXPECT_EQ(controller->GetFormHandle(), 0u);
  EXPECT_EQ(controller->ShowFormModal().AsInteger(), 2);
  Variant info = "untouched";
  EXPECT_EQ(controller->GetFormInfo(info), -1);
  EXPECT_EQ(info.AsString(), "untouched");
  EXPECT_EQ(controller->ApplyPreset(Variant::ArrayOf({0, 1})), -1);
  for (int cmd : {5, 6, 11, 0, 7})
    EXPECT_EQ(controller->ExecuteCommand(cmd, Variant::ArrayOf({true})), -1) << cmd;
  controller->SetFormVisible(-1);
  controller->FreeForm();
  controller->CloseDesigner();
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(Controller, TwoControllersAreIndependent) {
  TDLLBaseController* other = GetController();
  EXPECT_NE(other, controller);
  ASSERT_EQ(controller->OpenForm(StartParams()), 0);
  EXPECT_FALSE(controller->FormFreed());
  EXPECT_TRUE(other->FormFreed());
  other->Free();
}

TEST_F(Controller, OpenShowHideAndCloseNotifyTheHostInOrder) {
  ASSERT_EQ(controller->OpenForm(StartParams()), 0);
  EXPECT_EQ(host.codes, (std::vector<int32_t>{ncFormCreated}));
  EXPECT_EQ(controller->GetVersion(), u"890830-1.4.1.0");  // the disposal form's version
  Variant info;
  ASSERT_EQ(controller->GetFormInfo(info), 0);
  EXPECT_EQ(info.LowBound(), 0);
  EXPECT_EQ(info.HighBound(), 3);
  EXPECT_EQ(info[0].VarType(), varOleStr);
  EXPECT_EQ(info[0].AsString(), "796");
  EXPECT_EQ(info[1].AsString(), "QVTest60");
  EXPECT_EQ(info[2].AsString(), "FXMR19");
  EXPECT_NE(controller->GetFormHandle(), 0u);

  // A second OpenForm creates no second form and no second set of hooks.
  EXPECT_EQ(controller->OpenForm(StartParams()), -1);
  controller->SetFormVisible(-1);
  EXPECT_EQ(controller->GetFormVisible(), -1);
  controller->SetFormVisible(0);
  EXPECT_EQ(controller->GetFormVisible(), 0);
  EXPECT_EQ(controller->ExecuteCommand(4, Variant::ArrayOf({true})), -1);
  EXPECT_EQ(controller->ShowFormModal().AsInteger(), mrCancel);
  Application->ProcessMessages();
  EXPECT_EQ(host.codes, (std::vector<int32_t>{ncFormCreated, ncFormShow, ncFormHide, ncFormShow, ncFormHide,
                                             ncFormDestroy}));
  EXPECT_TRUE(controller->FormFreed());
  EXPECT_EQ(controller->ResultCode, 0);
  EXPECT_TRUE(controller->ResultData.IsEmpty());
}

TEST_F(Controller, TheFormsOwnHandlersRunBeforeTheNotification) {
  ASSERT_EQ(controller->OpenForm(StartParams()), 0);
  auto* ctl = dynamic_cast<TDLLVRCtrller*>(controller);
  ASSERT_NE(ctl, nullptr);
  // TfrmBaseGene binds its own OnShow (FormShow, which sets the caption); it
  // was saved, and it has run when the host hears of the showing.
  EXPECT_TRUE(ctl->SavedOnShow.Assigned());
  controller->SetFormVisible(-1);
  EXPECT_EQ(host.captionWhenShown, ctl->OptionForm->ProgramTitle + "[" + ctl->OptionForm->SysTitle + "]");
  EXPECT_FALSE(ctl->OptionForm->SysTitle.empty());
}

TEST_F(Controller, FreeingTheControllerWithAnOpenFormNotifiesTheDestruction) {
  ASSERT_EQ(controller->OpenForm(StartParams()), 0);
  controller->Free();
  controller = nullptr;
  EXPECT_EQ(host.codes.back(), ncFormDestroy);
}

TEST_F(Controller, AHostThatFreesTheControllerInsideTheDestroyNotificationIsSafe) {
  ASSERT_EQ(controller->OpenForm(StartParams()), 0);
  host.freeOnDestroy = controller;
  controller->FreeForm();
  controller = nullptr;  // freed by the host inside the notification
  EXPECT_EQ(host.codes.back(), ncFormDestroy);
}

TEST_F(Controller, PresetsThatNameMissingControlsAreRefused) {
  ASSERT_EQ(controller->OpenForm(StartParams()), 0);
  EXPECT_EQ(controller->ApplyPreset(Variant::Null()), -1);
  Variant names = Variant::ArrayOf({Variant::ArrayOf({"", "NoSuchControl"}), Variant::ArrayOf({"", "edPrintDate"})});
  Variant preset = Variant::ArrayOf({1, Variant::ArrayOf({true, Variant::ArrayOf({names, Variant::ArrayOf({"", ""})})})});
  EXPECT_EQ(controller->ApplyPreset(Variant::ArrayOf({0, preset})), 0);
  auto* form = dynamic_cast<TDLLVRCtrller*>(controller)->OptionForm;
  EXPECT_NE(form->MsgCodes.find("W;000014"), AnsiString::npos);
  EXPECT_FALSE(form->PresetAutoRun);
  // A preset that is no array raises inside the form: the controller answers -1.
  EXPECT_EQ(controller->ApplyPreset(Variant("no array")), -1);
}

TEST_F(Controller, StartParamsThatAreNoArrayOrTooShort) {
  EXPECT_EQ(controller->OpenForm(Variant("no array")), -1);
  auto* form = dynamic_cast<TDLLVRCtrller*>(controller)->OptionForm;
  ASSERT_NE(form, nullptr);
  EXPECT_NE(form->MsgCodes.find("E;-1"), AnsiString::npos);
  Application->ProcessMessages();
  EXPECT_FALSE(controller->FormFreed());  // no WM_CLOSE: the form stays open
  controller->FreeForm();

  // Without a company the application server refuses the voucher form's
  // login; that exception of Setup reaches the host.
  EXPECT_THROW(controller->OpenForm(Variant::ArrayOf({"796"})), EOleException);
  form = dynamic_cast<TDLLVRCtrller*>(controller)->OptionForm;
  EXPECT_EQ(form->UserID, "796");
  EXPECT_EQ(form->DBName, "");
}

// The option form of the voucher, under another name than its program ID allows.
TEST_F(Controller, AFormNameThatDoesNotFitTheProgramIdClosesTheForm) {
  auto* form = Create<TfrmFxmr19>(nullptr);
  form->SetName("frmAbc19");
  form->SetModuleFileName(TestInstall::BinDir() + "/FXMR19C.so");
  form->Manager = controller->Manager;
  EXPECT_TRUE(form->Setup(StartParams()));
  EXPECT_EQ(form->ProgramID, "FXMR19");
  EXPECT_EQ(form->ServerProgID, "FXMR19S.Class1");
  EXPECT_NE(form->MsgCodes.find("E;000036"), AnsiString::npos);
  ASSERT_FALSE(DefaultDriver().Record().empty());
  EXPECT_EQ(DefaultDriver().Record().back().dlgType, "mtError");
  bool destroyed = false;
  struct Watch {
    bool* flag;
    void Gone(TObject*) { *flag = true; }
  } watch{&destroyed};
  form->OnDestroy = TNotifyEvent::Of<&Watch::Gone>(&watch);
  Application->ProcessMessages();  // WM_CLOSE, then the release
  EXPECT_TRUE(destroyed);
}

TEST(ProgramID, DerivedFromTheModuleName) {
  TestInstall install;
  struct Case {
    const char* module;
    const char* id;
  };
  const Case cases[] = {
      {"/opt/orvasto/C_KVBIN/FXMR19C.so", "FXMR19"},
      {"C:\\Orvasto\\FXMR19C.dll", "FXMR19"},
      {"/x/AB1C.so", "AB1C.s"},  // shorter than six: the first six characters of the file name
      {"/x/AB.so", "AB.so"},
  };
  for (const auto& c : cases) {
    auto* form = Create<TfrmFxmr19>(nullptr);
    form->ModuleFileName = c.module;
    EXPECT_EQ(form->ProgramIDFromModule(), c.id) << c.module;
    form->Free();
  }
}

}  // namespace
