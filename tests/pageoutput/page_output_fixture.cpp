/*
 * Opens the option form, makes format forms through it and reads results back by two routes:
 * counts by SQL from the server, pictures by decoding the files written. SetUp must have opened
 * opt before a form is asked for. Forms made are kept in forms_ and freed in TearDown before the
 * base fixture is taken down.
 */
#include "pageoutput/page_output_fixture.h"

#include <algorithm>
#include <filesystem>

#include "graphics/graphics_test_util.h"
#include "graphics/picture_decoders.h"
#include "lib/host_config.h"
#include "platform/db/data_packet.h"
#include "platform/graphics/bitmap.h"
#include "platform/printing/file_printer.h"
#include "platform/rtl/format.h"

void PageOutputTest::SetUp() {
  VoucherOptTest::SetUp();
  // The spool is a subfolder of out, so OutputFiles, which lists one level, leaves its files out.
  SetSpoolFolder(out.Path() + "/spool");
  opt = Open<TfrmFxmPage>();
  ASSERT_NE(opt, nullptr);
}

void PageOutputTest::TearDown() {
  for (TfrmVRBaseFmt* f : forms_) f->Free();
  forms_.clear();
  SetSpoolFolder("");
  VoucherOptTest::TearDown();
}

TfrmFxmPageFmt* PageOutputTest::FormatFormOf(const AnsiString& Type, const AnsiString& Number) {
  TfrmVRBaseFmt* form = nullptr;
  EXPECT_EQ(opt->CreateFormatForm(Variant(VoucherStatement(Type, Number)), form), 1);
  // Kept before the cast, so a form of another class is freed as well although the caller gets
  // nullptr.
  if (form) forms_.push_back(form);
  return dynamic_cast<TfrmFxmPageFmt*>(form);
}

TfrmFxmPageFmt* PageOutputTest::Generated(const AnsiString& Type, const AnsiString& Number) {
  TfrmFxmPageFmt* form = FormatFormOf(Type, Number);
  if (form) {
    EXPECT_TRUE(form->GeneratePages());
  }
  return form;
}

int PageOutputTest::CountColumn(const char* Column, const AnsiString& Type, const AnsiString& Number) {
  AnsiString sql = AnsiString("SELECT ") + Column + " FROM $$FXMTC WHERE TC001=" + rtl::QuotedStr(Type) +
                   " AND TC002=" + rtl::QuotedStr(Number);
  seed.Call("DataRequest", {Variant("pvdTemp"), Variant(sql)});
  TDataPacket packet = DecodeDataPacket(seed.Call("GetRecords", {Variant("pvdTemp")}));
  // Anything but exactly one matching row gives -1.
  if (packet.rows.size() != 1) return -1;
  return packet.rows[0][0].AsInteger();
}

int PageOutputTest::PrintCount(const AnsiString& Type, const AnsiString& Number) {
  return CountColumn("TC016", Type, Number);
}

int PageOutputTest::SendCount(const AnsiString& Type, const AnsiString& Number) {
  return CountColumn("TC033", Type, Number);
}

void PageOutputTest::AddVoucher(const AnsiString& Number, int Lines) {
  seed.Call("RunFreeSQL", {Variant("INSERT INTO $$FXMTC (TC001,TC002,TC015) VALUES ('C401'," +
                                   rtl::QuotedStr(Number) + ",'Y')")});
  // All lines share D01 and differ in TD004: E001, E002 and so on, padded so that sorting as text
  // keeps their order.
  for (int i = 1; i <= Lines; ++i)
    seed.Call("RunFreeSQL", {Variant("INSERT INTO $$FXMTD (TD001,TD002,TD003,TD004) VALUES ('C401'," +
                                     rtl::QuotedStr(Number) + ",'D01'," +
                                     rtl::QuotedStr(rtl::Format("E%.3d", {i})) + ")")});
}

std::string PageOutputTest::HostFolder() const {
  TOrvastoIniC config;
  std::string path = config.HostPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::vector<std::string> PageOutputTest::OutputFiles() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(out.Path()))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  // directory_iterator promises no order, and the tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::string PdfInfoField(const std::string& info, const std::string& name) {
  // The name counts only at the start of a line, so the same words in the middle of a line are
  // passed over.
  size_t at = info.rfind(name + ":", 0) == 0 ? 0 : info.find("\n" + name + ":");
  if (at == std::string::npos) return {};
  if (info[at] == '\n') ++at;
  size_t end = info.find('\n', at);
  // For "Pages: 3" with a line break after it, at is 0 and end 8: two characters from position 6,
  // trimmed to "3". Without a closing line break the rest of the text is taken.
  return rtl::Trim(info.substr(at + name.size() + 1, end == std::string::npos ? end : end - at - name.size() - 1));
}

std::pair<int, int> PictureSize(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext == ".jpg") {
    gtest_graphics::Decoded d = gtest_graphics::DecodeJpeg(path);
    return {d.width, d.height};
  }
  if (ext == ".gif") {
    gtest_graphics::DecodedGif d = gtest_graphics::DecodeGif(path);
    return {d.width, d.height};
  }
  if (ext == ".bmp") {
    TBitmap b;
    b.LoadFromFile(path);
    return {b.Width(), b.Height()};
  }
  int status = -1;
  std::string size = PdfInfoField(gtest_graphics::RunProgram({"pdfinfo", path}, status), "Page size");
  int w = 0, h = 0;
  // Both sizes must be whole numbers: "612 x 792 pts" gives 612 and 792, while "595.28 x 841.89"
  // stops at the point after one number and gives 0 x 0.
  if (status != 0 || std::sscanf(size.c_str(), "%d x %d", &w, &h) != 2) return {0, 0};
  return {w, h};
}
