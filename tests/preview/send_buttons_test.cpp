// The preview's e-mail and fax buttons: shown and enabled by the format form's
// send mode, the fax servers of the fax object in the fax button's menu, what
// each button and server item asks SendPages for; under a BIG5 interface the
// window's texts and the server names converted.
#include <fstream>
#include <sstream>

#include "platform/automation/ole_objects.h"
#include "platform/forms/comctrls.h"
#include "platform/forms/menus.h"
#include "platform/forms/status_bar.h"
#include "platform/rtl/codepage.h"
#include "preview/preview_fixture.h"

namespace {

using PreviewSend = PreviewTest;
using Servers = std::vector<std::pair<std::u16string, std::u16string>>;

const Servers kTwoServers = {{u"总部传真", u"10.0.0.5"}, {u"Local", u"127.0.0.1"}};

struct Buttons {
  bool emailShown, emailEnabled, faxShown, faxEnabled;
  std::vector<AnsiString> servers;  // the fax menu's captions
  bool operator==(const Buttons&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Buttons& b) {
  os << "email " << b.emailShown << b.emailEnabled << " fax " << b.faxShown << b.faxEnabled << " servers";
  for (const AnsiString& s : b.servers) os << " [" << s << "]";
  return os;
}

Buttons ButtonsOf(TfrmVRPreview* p) {
  Buttons b{p->btnEmail->Visible(), p->btnEmail->Enabled(), p->btnFax->Visible(), p->btnFax->Enabled(), {}};
  TMenuItem* items = p->PopupMenuSendFax->Items();
  for (int i = 0; i < items->Count(); ++i) b.servers.push_back(items->Items(i)->Caption());
  return b;
}

// The menu items a form owns.
int MenuItemsOf(TComponent* form) {
  int n = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) n += dynamic_cast<TMenuItem*>(form->Components(i)) != nullptr;
  return n;
}

TEST_F(PreviewSend, TheSendModeShowsTheButtonsAndTheFaxObjectFillsTheMenu) {
  enum Fax { kNone, kTwo, kFailing };
  struct Case {
    int sendMode;
    Fax fax;
    Buttons buttons;
    int faxObjects;  // fax objects made for this preview
  };
  const std::vector<AnsiString> two = {GB("总部传真") + "(10.0.0.5)", "Local(127.0.0.1)"};
  const std::vector<Case> cases = {
      {0, kTwo, {false, false, false, false, {}}, 0},
      {1, kTwo, {true, true, false, false, {}}, 0},
      {2, kTwo, {false, false, true, true, two}, 1},
      {2, kNone, {false, false, true, false, {}}, 0},     // no fax object: the button stays, disabled
      {2, kFailing, {false, false, true, false, {}}, 1},  // nor one that cannot tell its servers
      {3, kTwo, {true, true, true, true, two}, 1},
      {3, kNone, {true, false, true, false, {}}, 0},      // without the fax object e-mail goes too
  };
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  const int menuItems = MenuItemsOf(form);
  for (const Case& c : cases) {
    SCOPED_TRACE("send mode " + std::to_string(c.sendMode) + " fax " + std::to_string(c.fax));
    UnregisterOleFactory("KVRFAX.APP");
    if (c.fax != kNone)
      InstallFaxObject(kTwoServers, c.fax == kFailing);
    else  // the installation registers a fax peer: this machine has none
      RegisterOleFactory("KVRFAX.APP", [] { return DispatchPtr(); });
    const int made = FaxObjectsMade();
    form->SendMode = static_cast<TVRSendMode>(c.sendMode);
    Buttons seen;
    driver.When("frmVRPreview").Do("look", [&](TCustomForm* f) { seen = ButtonsOf(PreviewOf(f)); }).Click("btnExit");
    ASSERT_TRUE(form->PreviewReport());
    EXPECT_EQ(seen, c.buttons);
    EXPECT_EQ(FaxObjectsMade() - made, c.faxObjects);
  }
  // The preview never sent anything by itself, and its menu items went with it.
  EXPECT_TRUE(form->SendCalls.empty());
  EXPECT_EQ(MenuItemsOf(form), menuItems);
}

TEST_F(PreviewSend, TheButtonsAndServerItemsSendThePagesTheirWay) {
  InstallFaxObject(kTwoServers);
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  using Call = TfrmFxmSendFmt::SendCall;
  form->SendMode = smFax;
  int popups = -1;
  bool itemsOfTheFormatForm = false;
  driver.When("frmVRPreview")
      .Click("btnFax")
      .Do("arrow", [&](TCustomForm* f) {
        TfrmVRPreview* p = PreviewOf(f);
        p->btnFax->CheckMenuDropdown();
        popups = p->PopupMenuSendFax->PopupCount();
        TMenuItem* items = p->PopupMenuSendFax->Items();
        itemsOfTheFormatForm = items->Items(0)->Owner() == form && items->Items(1)->Owner() == form;
        items->Items(1)->Click();
      })
      .Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(itemsOfTheFormatForm);
  EXPECT_EQ(form->SendCalls, (std::vector<Call>{{2, pkJPG, GB("总部传真") + "(10.0.0.5)"}, {2, pkJPG, "Local(127.0.0.1)"}}));

  // E-mail sends GIF pictures without a server.
  form->SendCalls.clear();
  form->SendMode = smEmail;
  driver.When("frmVRPreview").Click("btnEmail").Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_EQ(form->SendCalls, (std::vector<Call>{{1, pkGIF, ""}}));

  // A fax object without servers leaves the fax button enabled: it sends with the empty server text.
  form->SendCalls.clear();
  form->SendMode = smFax;
  InstallFaxObject({});
  driver.When("frmVRPreview").Click("btnFax").Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_EQ(form->SendCalls, (std::vector<Call>{{2, pkJPG, ""}}));
}

TEST_F(PreviewSend, UnderABig5InterfaceTheWindowAndTheServerNamesAreConverted) {
  // Format forms made from now on take a BIG5 interface.
  const std::string ini = HostFolder() + "OrvastoC.ini";
  std::stringstream text;
  text << std::ifstream(ini, std::ios::binary).rdbuf();
  std::string config = text.str();
  const size_t at = config.find("UICodePage=936");
  ASSERT_NE(at, std::string::npos);
  config.replace(at, 14, "UICodePage=950");
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << config;

  InstallFaxObject({{u"总部传真", u"10.0.0.5"}});
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->UIMode, 2);
  form->SendMode = smFax;
  auto big5 = [](const char* utf8) { return rtl::FromUtf8(utf8, rtl::CP_BIG5); };
  driver.When("frmVRPreview")
      .Do("look", [&](TCustomForm* f) {
        TfrmVRPreview* p = PreviewOf(f);
        EXPECT_EQ(p->Caption(), GB("凭证预览"));  // a form's caption goes by the system code page (936)
        EXPECT_EQ(p->btnLastPage->Hint(), big5("最後一頁"));
        EXPECT_EQ(p->pmBMP->Caption(), big5("轉出成 .BMP檔"));
        EXPECT_EQ(p->StatusBar->Panels()->Items(1)->Text(), big5(" 紙張格式 : ") + "Letter ( 279.4 x 215.9 / MM ) ");
        EXPECT_EQ(ButtonsOf(p).servers, (std::vector<AnsiString>{big5("總部傳真") + "(10.0.0.5)"}));
      })
      .Click("btnExit");
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_TRUE(driver.AllRulesRan());
}

}  // namespace
