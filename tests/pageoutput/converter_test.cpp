// The picture converter library as the format form calls it: loaded by full
// path from the client folder for each picture, the name it reports taken
// back, and its failures: a path too long for its buffer, a missing library,
// a file that is no library, a library without the export.
#include <dlfcn.h>
#include <zlib.h>

#include <filesystem>

#include "pageoutput/page_output_fixture.h"
#include "platform/graphics/bitmap.h"

namespace {

class ConverterCall : public PageOutputTest {
 protected:
  void SetUp() override {
    PageOutputTest::SetUp();
    form = FormatFormOf("C401", "20240301001");
    ASSERT_NE(form, nullptr);
    bitmap.Fill(clWhite);
  }
  std::string Library() const { return HostFolder() + "C_KVBIN/KVBmpToFile.so"; }
  // Path texts of exactly `length` bytes in a folder of the output folder.
  std::string PathOfLength(size_t length) const {
    std::string folder = out / "d/";
    std::filesystem::create_directories(folder);
    return folder + std::string(length - folder.size(), 'p');
  }

  TfrmFxmPageFmt* form = nullptr;
  TBitmap bitmap{40, 20, pf16bit};
};

TEST_F(ConverterCall, WritesTheKindAndReportsTheNameItWrote) {
  for (int kind : {1, 2}) {
    AnsiString path = PathOfLength(250);  // the longest path it is handed
    ASSERT_EQ(form->CallBmpToFile(BitmapHandle(bitmap), kind, path), 0) << kind;
    EXPECT_EQ(path, PathOfLength(250) + (kind == 1 ? ".jpg" : ".gif"));
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  // A kind it does not know: its own failure answer, no file.
  AnsiString path = out / "k";
  EXPECT_NE(form->CallBmpToFile(BitmapHandle(bitmap), 9, path), 0);
  EXPECT_FALSE(std::filesystem::exists(out / "k.jpg"));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ConverterCall, APathOverTwoHundredFiftyBytesFailsSilently) {
  AnsiString path = PathOfLength(251);
  EXPECT_EQ(form->CallBmpToFile(BitmapHandle(bitmap), 1, path), -1);
  EXPECT_EQ(path, PathOfLength(251));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(form->RenderPageToFile(path, pkJPG, 1));
  EXPECT_TRUE(std::filesystem::is_empty(out / "d"));
}

TEST_F(ConverterCall, ALibraryThatIsMissingDoesNotLoadOrLacksTheExportWritesNothing) {
  AnsiString path = out / "x";
  ASSERT_TRUE(std::filesystem::remove(Library()));
  EXPECT_EQ(form->CallBmpToFile(BitmapHandle(bitmap), 1, path), -1);
  // A file that is no library: the system's "module not found".
  std::ofstream(Library()) << "not a library";
  EXPECT_EQ(form->CallBmpToFile(BitmapHandle(bitmap), 1, path), 126);
  // A library without BMPToFile (a copy of zlib): no message.
  Dl_info zlib{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&zlibVersion), &zlib), 0);
  std::filesystem::copy_file(zlib.dli_fname, Library(), std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(form->CallBmpToFile(BitmapHandle(bitmap), 1, path), -1);
  EXPECT_EQ(Dialogs(), (std::vector<AnsiString>{"Can't found DLL file " + form->ClientRoot + "C_KVBIN\\KVBmpToFile.so",
                                                "Load DLL Error 126"}));
  EXPECT_EQ(path, out / "x");
  EXPECT_TRUE(OutputFiles().empty());
}

}  // namespace
