// File names of the layout storage: local backups (also on the live format
// form, with and without a backup folder of the client configuration) and
// background pictures.
#include "layoutdesign/layout_fixture.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "voucher/layout_file_names.h"
#include "voucher/layout_text.h"

namespace {

TEST(LayoutFileNames, LocalBackups) {
  struct Case {
    const char* folder;
    bool traditional;
    std::string name;
    std::string file;
  };
  const std::string data = "C:\\Host\\C_DATA\\";
  // Blanks around the name are dropped, and a name of blanks counts as none, which also drops the
  // underscore before it. Path characters and double dots turn into one underscore per byte:
  // "../../x" gives six, plus the separator makes seven. A single dot, as in "a.b", stays.
  const Case cases[] = {
      {"C:\\Host\\C_DATA\\", false, "A1", data + "TfrmFxmr19Fmt_A1.dat"},
      {"C:\\Host\\C_DATA\\", false, "", data + "TfrmFxmr19Fmt.dat"},
      {"C:\\Host\\C_DATA\\", false, "  A1 ", data + "TfrmFxmr19Fmt_A1.dat"},
      {"C:\\Host\\C_DATA\\", false, "   ", data + "TfrmFxmr19Fmt.dat"},
      {"C:\\Host\\C_DATA\\", true, "A1", data + "CHT_TfrmFxmr19Fmt_A1.dat"},
      {"D:\\Layouts\\", false, "A1", "D:\\Layouts\\TfrmFxmr19Fmt_A1.dat"},
      {"C:\\Host\\C_DATA\\", false, "../../x", data + "TfrmFxmr19Fmt_______x.dat"},
      {"C:\\Host\\C_DATA\\", false, "..\\C:x", data + "TfrmFxmr19Fmt____C_x.dat"},
      {"C:\\Host\\C_DATA\\", false, "a.b", data + "TfrmFxmr19Fmt_a.b.dat"},
      {"C:\\Host\\C_DATA\\", false, GB("资产/格式"), data + "TfrmFxmr19Fmt_" + GB("资产") + "_" + GB("格式") + ".dat"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayoutBackupFileName(c.folder, c.traditional, "TfrmFxmr19Fmt", c.name), c.file) << c.name;
}

TEST(LayoutFileNames, BackgroundPictures) {
  const AnsiString root = "C:\\Host\\";
  // The name comes from the form class: "Tfrm" is dropped, "Fmt" is replaced by the letter of the
  // page style, and the rest is put in capitals, so TfrmFxmr19Fmt with a half page gives FXMR19H.
  EXPECT_EQ(BackgroundPictureFileName(root, "TfrmFxmr19Fmt", qrHalfPage), "C:\\Host\\C_DATA\\CHT_FXMR19H.emf");
  EXPECT_EQ(BackgroundPictureFileName(root, "TfrmFxmr19Fmt", qrFullPage), "C:\\Host\\C_DATA\\CHT_FXMR19F.emf");
  EXPECT_EQ(BackgroundPictureFileName(root, "TfrmFxmr19Fmt", qrNone), "C:\\Host\\C_DATA\\CHT_FXMR19.emf");
  // The letter goes where "Fmt" stood and not at the end: AbcFmtX becomes ABCHX.
  EXPECT_EQ(BackgroundPictureFileName(root, "TfrmAbcFmtX", qrHalfPage), "C:\\Host\\C_DATA\\CHT_ABCHX.emf");
  // A class name without the expected prefix leaves nothing between "CHT_" and the extension.
  EXPECT_EQ(BackgroundPictureFileName(root, "TVoucher", qrNone), "C:\\Host\\C_DATA\\CHT_.emf");
}

TEST(LayoutTexts, MessagesAreCutWithoutSplittingACharacter) {
  const AnsiString text = "A" + GB("锁定格式档");  // 1 + 10 bytes
  EXPECT_EQ(CutAtCharacter(text, 80), text);
  EXPECT_EQ(CutAtCharacter(text, 11), text);
  // Byte 10 is the first half of the last character, so the cut falls back to 9 bytes. In the same
  // way a limit of 4 leaves 3 bytes: the letter and one whole character.
  EXPECT_EQ(CutAtCharacter(text, 10), "A" + GB("锁定格式"));
  EXPECT_EQ(CutAtCharacter(text, 4), "A" + GB("锁"));
  EXPECT_EQ(CutAtCharacter(text, 0), "");
  EXPECT_EQ(CutAtCharacter(AnsiString("ab\xB5"), 3), "ab\xB5");  // a lone lead byte at the end is one byte
}

TEST(LayoutTexts, TheComponentALineNames) {
  EXPECT_EQ(LayoutLineComponentName("object ExLbl1: TQRLabel"), "ExLbl1");
  EXPECT_EQ(LayoutLineComponentName("  inherited   QRBand1 : TQRBand"), "QRBand1");
  // A property line yields its second word, here the equals sign. That is no valid component name,
  // so it cannot be mistaken for one. A line with a single word yields an empty string.
  EXPECT_EQ(LayoutLineComponentName("Caption = 'an object'"), "=");
  EXPECT_EQ(LayoutLineComponentName("end"), "");
}

TEST_F(LayoutTest, TheFormatFormsBackupLiesInTheClientsDataFolderOrTheConfiguredOne) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  EXPECT_EQ(f->LocalLayoutFileName("A1"), f->ClientRoot + "C_DATA\\TfrmFxmLayoutFmt_A1.dat");
  EXPECT_EQ(f->LocalLayoutFileName(""), f->ClientRoot + "C_DATA\\TfrmFxmLayoutFmt.dat");
  // The form already exists when the option is changed, so the folder is looked up at each call
  // and not kept from its creation. The configured folder takes the place of the client root and
  // C_DATA together.
  opt->TabuloDataPath = "/srv/layouts\\";
  EXPECT_EQ(f->LocalLayoutFileName("A1"), "/srv/layouts\\TfrmFxmLayoutFmt_A1.dat");
  f->QuickRep1->SetPageStyle(qrHalfPage);
  // The configured folder applies to the backups alone; the picture is still looked for under the
  // client root. FxmLayout in capitals plus H for the half page makes the name.
  EXPECT_EQ(f->BackgroundEmfFileName(), f->ClientRoot + "C_DATA\\CHT_FXMLAYOUTH.emf");
}

TEST_F(TraditionalLayoutTest, TheTraditionalInterfaceHasBackupsOfItsOwn) {
  OpenLayoutForm();
  TfrmFxmLayoutFmt* f = NewFormatForm(kNewFormat);
  // The prefix keeps the two interfaces apart: both use the same folder, and without it one would
  // overwrite the layout of the other.
  EXPECT_EQ(f->LocalLayoutFileName("A1"), f->ClientRoot + "C_DATA\\CHT_TfrmFxmLayoutFmt_A1.dat");
}

}  // namespace
