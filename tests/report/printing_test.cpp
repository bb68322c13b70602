// Printing through the printer seam: the file printers, the printer set-up
// dialog's handler, the report's and the page store's Print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/graphics/text_metrics.h"
#include "platform/os/programs.h"
#include "platform/os/temp_folders.h"
#include "platform/printing/cups_printer.h"
#include "platform/printing/file_printer.h"
#include "platform/printing/printer_setup.h"
#include "report/voucher_fixture.h"

namespace {

// Returns an empty string when the program is not on the path, and then leaves status untouched,
// so a caller should give status a starting value that cannot pass for success.
std::string Tool(const char* name, const std::vector<AnsiString>& args, int* status = nullptr) {
  std::string path = FindProgramInPath(name);
  if (path.empty()) return {};
  std::string out;
  os::TProgramResult r = os::RunProgramOutput(path, args, out);
  if (status) *status = r.ExitCode;
  return out;
}

// A field of pdfinfo's answer ("Pages", "Title"...), its value trimmed.
std::string InfoField(const std::string& info, const std::string& name) {
  // Looks for the name at the start of a line, so the same words inside another field's value do
  // not match. The first line has no line break before it and is tested separately.
  size_t at = info.find("\n" + name + ":");
  if (at == std::string::npos) at = info.rfind(name + ":", 0) == 0 ? 0 : std::string::npos;
  else ++at;
  if (at == std::string::npos) return {};
  size_t end = info.find('\n', at);
  // For Pages: followed by two spaces and 2, at is 0 and end is 9, so three characters are taken
  // from position 6 and trimmed to 2. On a last line without a line break the length comes out
  // huge, and substr stops at the end of the text.
  return rtl::Trim(info.substr(at + name.size() + 1, end - at - name.size() - 1));
}

// Gives each test a private spool folder and a form with one voucher of seven items, which fills
// two sheets. The file printers are devices of the global printer: index 0 writes PDF, index 1
// PNG. A device of another type makes the reference cast throw.
class Printing : public ::testing::Test {
 protected:
  TScopedTextMetrics metrics{6, 12};
  os::TPrivateTempFolder spool;
  TTestVoucherForm* form = Create<TTestVoucherForm>(nullptr);
  TFilePrinter& pdf = dynamic_cast<TFilePrinter&>(Printer().Device(0));
  TFilePrinter& png = dynamic_cast<TFilePrinter&>(Printer().Device(1));

  void SetUp() override {
    ASSERT_TRUE(spool.Valid());
    SetSpoolFolder(spool.Path());
    form->AddVoucher("A1", "0001", 7);
  }
  // The spool folder and the set-up handler are global, so they are reset here before the next
  // test can see them. The temporary folder itself is a member and outlives this call.
  void TearDown() override {
    SetSpoolFolder({});
    SetPrinterSetupHandler({});
    form->Free();
  }
};

TEST_F(Printing, TheDefaultFilePrinterWritesOnePdfThatPdfinfoAccepts) {
  if (FindProgramInPath("pdfinfo").empty()) GTEST_SKIP() << "pdfinfo is not installed";
  ASSERT_TRUE(form->QuickRep1->Print());
  ASSERT_EQ(pdf.LastFiles().size(), 1u);
  const std::string& file = pdf.LastFiles()[0];
  // Jobs are numbered from 1 within the spool folder, and the number becomes part of the file
  // name.
  EXPECT_EQ(file, spool.Path() + "/print-0001.pdf");
  int status = -1;
  std::string info = Tool("pdfinfo", {file}, &status);
  EXPECT_EQ(status, 0) << info;
  EXPECT_EQ(InfoField(info, "Pages"), "2") << info;
  // Letter in points: 8.5 and 11 inches times 72.
  EXPECT_EQ(InfoField(info, "Page size"), "612 x 792 pts (letter)") << info;
  EXPECT_EQ(InfoField(info, "Title"), "Vouchers") << info;
  EXPECT_EQ(InfoField(info, "PDF version"), "1.4") << info;
  // The text check is optional: without pdftotext the answer is empty and the check is passed
  // over.
  std::string text = Tool("pdftotext", {"-layout", file, "-"});
  if (!text.empty()) {
    EXPECT_NE(text.find("Item 1"), std::string::npos);
    EXPECT_NE(text.find("Item 7"), std::string::npos);
  }
  // The next job takes the next number.
  ASSERT_TRUE(form->QuickRep1->Print());
  EXPECT_EQ(pdf.LastFiles()[0], spool.Path() + "/print-0002.pdf");
}

TEST_F(Printing, CopiesAndPageRangeShapeTheJob) {
  if (FindProgramInPath("pdfinfo").empty()) GTEST_SKIP() << "pdfinfo is not installed";
  form->QuickRep1->PrinterSettings()->SetCopies(3);
  // The report has two sheets, so starting at the second leaves one, and three copies make three
  // pages in the file.
  form->QuickRep1->PrinterSettings()->SetFirstPage(2);
  ASSERT_TRUE(form->QuickRep1->Print());
  std::string info = Tool("pdfinfo", {pdf.LastFiles().at(0)});
  EXPECT_EQ(InfoField(info, "Pages"), "3") << info;  // sheet 2, three times
}

TEST_F(Printing, ThePngPrinterWritesAPictureForEachPage) {
  form->QuickRep1->PrinterSettings()->SetPrinterIndex(1);
  ASSERT_TRUE(form->QuickRep1->Print());
  ASSERT_EQ(png.LastFiles().size(), 2u);
  // The first number is the job, the second the page within it.
  EXPECT_EQ(png.LastFiles()[1], spool.Path() + "/print-0001-002.png");
  std::ifstream in(png.LastFiles()[0], std::ios::binary);
  // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
  // each. The width therefore lies at 16 and the height at 20, both with the high byte first, and
  // 24 bytes are enough.
  char head[24] = {};
  in.read(head, sizeof head);
  EXPECT_EQ(std::string(head + 1, 3), "PNG");
  auto be32 = [&](int at) {
    return (uint8_t(head[at]) << 24) | (uint8_t(head[at + 1]) << 16) | (uint8_t(head[at + 2]) << 8) | uint8_t(head[at + 3]);
  };
  // Letter at 96 pixels to the inch: 8.5 * 96 is 816 and 11 * 96 is 1056.
  EXPECT_EQ(be32(16), 816u);
  EXPECT_EQ(be32(20), 1056u);
}

TEST_F(Printing, TheSpoolFolderComesFromTheEnvironmentWithoutASetting) {
  // Clears the folder set by SetUp, which would otherwise be used before the environment is asked.
  SetSpoolFolder({});
  std::string folder = spool.Path() + "/from-env";
  setenv("KV_SPOOL_DIR", folder.c_str(), 1);
  EXPECT_EQ(SpoolFolder(), folder);
  unsetenv("KV_SPOOL_DIR");
  // With neither a setting nor the variable, the folder falls back to one under the run's
  // temporary folder.
  EXPECT_EQ(SpoolFolder(), os::RunTempFolder() + "/spool");
}

TEST_F(Printing, ACancelledOrRefusedGenerationPrintsNothing) {
  struct Refuse {
    void Before(TObject*, bool& print) { print = false; }
  } refuse;
  form->QuickRep1->BeforePrint = decltype(form->QuickRep1->BeforePrint)::Of<&Refuse::Before>(&refuse);
  EXPECT_FALSE(form->QuickRep1->Print());
  EXPECT_FALSE(Tool("ls", {spool.Path()}).find(".pdf") != std::string::npos);
  // The refused generation left no pages in the store, and printing the store directly then throws
  // instead of returning false.
  EXPECT_THROW(form->QuickRep1->QRPrinter()->PrintPages(), EPrinter);
}

// The steps build on each other: the printer index 1 accepted first is what the cancelled dialog
// must leave in place.
TEST_F(Printing, ThePrinterSetupDialogAnswersThroughItsHandler) {
  TQuickRep& rep = *form->QuickRep1;
  // Without a handler the dialog is confirmed as it stands.
  EXPECT_TRUE(rep.PrinterSetup());
  EXPECT_EQ(rep.Tag(), 0);
  SetPrinterSetupHandler([](TPrinterSetupRequest& r) {
    EXPECT_GE(r.Printers.size(), 2u);
    EXPECT_EQ(r.Printers[0], "File (PDF)");
    r.PrinterIndex = 1;
    r.Copies = 2;
    return true;
  });
  EXPECT_TRUE(rep.PrinterSetup());
  EXPECT_EQ(rep.PrinterSettings()->PrinterIndex(), 1);
  EXPECT_EQ(rep.PrinterSettings()->Copies(), 2);
  // The answer reaches the page store as well as the report's settings.
  EXPECT_EQ(rep.QRPrinter()->PrinterIndex(), 1);
  // Cancel leaves the settings; the report's Tag tells the preview not to print.
  SetPrinterSetupHandler([](TPrinterSetupRequest& r) {
    r.PrinterIndex = 0;
    return false;
  });
  // Cancelling through the store is what sets the report's Tag to 1; the handler's index of 0 is
  // dropped.
  EXPECT_FALSE(rep.QRPrinter()->PrintSetup());
  EXPECT_EQ(rep.Tag(), 1);
  EXPECT_EQ(rep.PrinterSettings()->PrinterIndex(), 1);
  // A printer that is not in the list is no answer.
  SetPrinterSetupHandler([](TPrinterSetupRequest& r) {
    r.PrinterIndex = 999;
    return true;
  });
  EXPECT_FALSE(rep.PrinterSetup());
  // The global printer's own dialog.
  SetPrinterSetupHandler([](TPrinterSetupRequest& r) {
    r.PrinterIndex = 1;
    return true;
  });
  EXPECT_TRUE(PrinterSetupDialog());
  EXPECT_EQ(Printer().PrinterIndex(), 1);
  // -1 is accepted and gives up the choice made above, so that later tests do not inherit it;
  // anything lower is refused.
  Printer().SetPrinterIndex(-1);
  EXPECT_THROW(Printer().SetPrinterIndex(-2), EPrinter);
}

// A store that belongs to a report runs the report again when printed, so handlers must cope with
// a second run. A store on its own has nothing to run and prints its pages as they are.
TEST_F(Printing, PrintingFromTheStoreGeneratesThePagesAgain) {
  form->QuickRep1->Preview();
  ASSERT_EQ(form->ReportBeforePrintCalls, 1);
  form->QuickRep1->QRPrinter()->Print();
  EXPECT_EQ(form->ReportBeforePrintCalls, 2);  // band handlers and counts run again
  EXPECT_EQ(form->PageCount, 3);               // not doubled
  ASSERT_EQ(pdf.LastFiles().size(), 1u);
  // A store of its own (no report) prints what it holds.
  TQRPrinter loose;
  // The page size is in tenths of a millimetre: 2100 by 2970 is A4.
  loose.BeginDoc(2100, 2970);
  loose.NewPage().TextOut(10, 10, "loose");
  loose.EndDoc(true);
  loose.Print();
  EXPECT_EQ(pdf.LastFiles()[0], spool.Path() + "/print-0002.pdf");
}

TEST(PrinterSeam, ProgramsAreFoundOnlyInAbsoluteFoldersOfThePath) {
  const char* old = std::getenv("PATH");
  // Copied before setenv, because changing the variable can invalidate the pointer that getenv
  // returned.
  std::string saved = old ? old : "";
  // The dot and bin are relative folders and must be skipped, so env can only come from /usr/bin.
  setenv("PATH", ".:bin:/usr/bin", 1);
  EXPECT_EQ(FindProgramInPath("env"), "/usr/bin/env");
  EXPECT_EQ(FindProgramInPath("no-such-program-here"), "");
  setenv("PATH", saved.c_str(), 1);
}

}  // namespace
