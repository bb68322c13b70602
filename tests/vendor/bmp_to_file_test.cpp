/*
 * Loads the picture converter library at run time and calls its exported function on a small
 * bitmap. Each kind must return 0, write a file with the right signature and put the extended name
 * back into the caller's buffer; bad arguments must return nonzero.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/os/modules.h"
#include "platform/os/temp_folders.h"
#include "support/test_install.h"

namespace {

using BmpToFileProc = int (*)(uintptr_t, int, char*, int);

// A file shorter than n leaves NUL bytes at the end, so the comparison with the signature fails.
std::string Head(const std::string& path, size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), static_cast<std::streamsize>(n));
  return s;
}

TEST(PictureConverter, WritesJpegAndGifAndReportsTheName) {
  os::TModuleHandle lib = os::LoadModule(TestInstall::BinDir() + "/KVBmpToFile.so");
  ASSERT_NE(lib, nullptr) << os::LastModuleError();
  auto convert = reinterpret_cast<BmpToFileProc>(os::GetModuleSymbol(lib, "BMPToFile"));
  ASSERT_NE(convert, nullptr);
  os::TPrivateTempFolder folder;
  TBitmap bmp(40, 20, pf24bit);
  bmp.Fill(clWhite);
  bmp.SetPixel(5, 5, clRed);
  struct Case {
    int kind;
    const char* ext;
    const char* magic;
  };
  for (const Case& c : {Case{1, ".jpg", "\xFF\xD8\xFF"}, Case{2, ".gif", "GIF89a"}}) {
    // The buffer goes in as the base name and comes back with the extension, so it is refilled for
    // each kind.
    char buf[256];
    std::string base = folder.Path() + "/page01";
    std::strcpy(buf, base.c_str());
    ASSERT_EQ(convert(reinterpret_cast<uintptr_t>(&bmp), c.kind, buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), base + c.ext);
    EXPECT_EQ(Head(buf, std::strlen(c.magic)), c.magic);
  }
  char buf[256] = "x";
  EXPECT_NE(convert(reinterpret_cast<uintptr_t>(&bmp), 7, buf, sizeof buf), 0);
  EXPECT_NE(convert(0, 1, buf, sizeof buf), 0);
  // The name itself fits, but "abcdef.jpg" needs 11 bytes with its terminator and only 8 are
  // there.
  char small[8] = "abcdef";
  EXPECT_NE(convert(reinterpret_cast<uintptr_t>(&bmp), 1, small, sizeof small), 0);
  os::FreeModule(lib);
}

}  // namespace
