// Pictures of the shown sheet from the preview's export menu: the voucher
// pages of the sheet written under the user's c_data folder with one time
// stamp, every kind, the offer to open them, a folder that cannot be made, a
// kind whose converter is missing.
#include <filesystem>

#include "graphics/graphics_test_util.h"
#include "lib/host_config.h"
#include "platform/forms/messages.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "preview/preview_fixture.h"

using namespace gtest_graphics;

namespace {

class PreviewExport : public PreviewTest {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    rtl::SetClock([] { return rtl::EncodeDate(2024, 3, 15) + rtl::EncodeTime(10, 30, 5, 0); });
  }
  void TearDown() override {
    rtl::SetClock({});
    PreviewTest::TearDown();
  }
  // The system's text of the export's base name.
  static AnsiString BaseName() {
    TOrvastoIniC config;
    return config.HostPath + "c_data\\796\\FXMR19_20240315103005";
  }
  // Message dialogs pad their text for the GB2312 interface.
  static AnsiString OpenQuestion() { return GB("转出文件为：") + BaseName() + "\r\r" + GB("是否打开文件？") + kPad; }
  static constexpr const char* kPad = "      ";
  // The preview of Form exports its first sheet as Kind and closes; the export's answer.
  bool ExportFirstSheet(TfrmVRBaseFmt* Form, TVRPictureKind Kind) {
    bool complete = false;
    driver.When("frmVRPreview")
        .Do("export", [&](TCustomForm* f) { complete = PreviewOf(f)->ExportShownPages(Kind); })
        .Click("btnExit");
    EXPECT_TRUE(Form->PreviewReport());
    return complete;
  }
};

TEST_F(PreviewExport, EveryKindWritesTheVoucherPagesOfTheShownSheet) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");  // three voucher pages on two sheets
  ASSERT_NE(form, nullptr);
  struct Case {
    const char* item;
    const char* ext;
  };
  const bool pdf = HaveProgram("pdfinfo");
  TFormScript& script = driver.When("frmVRPreview");
  for (const Case& c : {Case{"pmBMP", ".bmp"}, Case{"pmGIF", ".gif"}, Case{"pmJPG", ".jpg"}, Case{"pmPDF", ".pdf"}}) {
    if (std::string(c.ext) == ".pdf" && !pdf) continue;
    // The first sheet holds voucher pages 1 and 2; the second only page 3.
    script.Click(c.item).Click("btnNextPage").Click(c.item).Click("btnFirstPage");
  }
  script.Click("btnExit");
  driver.AnswerDialogs(GB("是否打开文件？"), mrNo);
  ASSERT_TRUE(form->PreviewReport());
  ASSERT_TRUE(driver.AllRulesRan());

  std::vector<std::string> expected;
  for (const char* ext : {".bmp", ".gif", ".jpg", ".pdf"}) {
    if (std::string(ext) == ".pdf" && !pdf) continue;
    for (const char* page : {"001", "002", "003"}) expected.push_back(std::string("FXMR19_20240315103005") + page + ext);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(PictureFiles(), expected);
  // The pages keep their margins: each half of a Letter sheet at 96 dots per inch.
  for (const std::string& name : PictureFiles()) EXPECT_EQ(PictureSize(PictureFolder() + name), std::make_pair(816, 528)) << name;
  // Each export asked once whether to open its files; nobody wanted to.
  const std::vector<AnsiString> asked(pdf ? 8 : 6, OpenQuestion());
  EXPECT_EQ(Dialogs(), asked);
  EXPECT_TRUE(OpenedFiles().empty());
}

TEST_F(PreviewExport, YesOpensEveryFileWrittenAndASecondExportWritesTheSameNames) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  bool complete = false;
  driver.When("frmVRPreview")
      .Do("export", [&](TCustomForm* f) { complete = PreviewOf(f)->ExportShownPages(pkBMP); })
      .Click("pmBMP")
      .Click("btnExit");
  driver.AnswerNextDialog(mrYes);
  driver.AnswerNextDialog(mrNo);
  ASSERT_TRUE(form->PreviewReport());
  EXPECT_TRUE(complete);
  // Within the same second the second export wrote over the first one's files.
  EXPECT_EQ(PictureFiles(), (std::vector<std::string>{"FXMR19_20240315103005001.bmp", "FXMR19_20240315103005002.bmp"}));
  EXPECT_EQ(OpenedFiles(), (std::vector<AnsiString>{"OPEN " + BaseName() + "001.bmp", "OPEN " + BaseName() + "002.bmp"}));
  // The shell opens them for the format form's window.
  for (const TWindowCall& c : WindowCalls())
    if (c.name == "ShellExecute") EXPECT_EQ(c.handle, form->Handle());
}

TEST_F(PreviewExport, AFolderThatCannotBeMadeEndsTheExportWithItsMessage) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  // Only the user's level is made: without C_DATA there is no folder.
  std::filesystem::remove_all(HostFolder() + "C_DATA");
  EXPECT_FALSE(ExportFirstSheet(form, pkBMP));
  TOrvastoIniC config;
  EXPECT_EQ(Dialogs(), (std::vector<AnsiString>{GB("创建目录失败：") + config.HostPath + "c_data\\796" + kPad}));
  for (const TDriverRecord& r : driver.Record())
    if (r.kind == "dialog") EXPECT_EQ(r.dlgType, "mtError");
  EXPECT_FALSE(std::filesystem::exists(HostFolder() + "C_DATA"));
}

TEST_F(PreviewExport, NothingWrittenIsNotOfferedToBeOpened) {
  TfrmFxmSendFmt* form = SendFormOf("C401", "20240301001");
  ASSERT_NE(form, nullptr);
  const std::string library = HostFolder() + "C_KVBIN/KVBmpToFile.so";
  ASSERT_TRUE(std::filesystem::remove(library));
  EXPECT_FALSE(ExportFirstSheet(form, pkGIF));
  // The converter's own message for each page of the sheet, and no question.
  const std::vector<AnsiString> dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  for (const AnsiString& d : dialogs) EXPECT_EQ(d.rfind("Can't found DLL file ", 0), 0u) << d;
  EXPECT_TRUE(PictureFiles().empty());
}

}  // namespace
