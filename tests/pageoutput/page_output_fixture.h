// The page output tests' fixture: the voucher program of page_voucher.h
// opened through the controller on a fresh demo database, a private folder
// for the pictures and the print spool, and helpers to read what the server
// counted and what the files hold.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "os/test_folder.h"
#include "pageoutput/page_voucher.h"
#include "voucheropt/voucher_fixture.h"

class PageOutputTest : public VoucherOptTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A format form of a run over one voucher, its data fetched (freed in TearDown).
  TfrmFxmPageFmt* FormatFormOf(const AnsiString& Type, const AnsiString& Number);
  // The same with its pages generated.
  TfrmFxmPageFmt* Generated(const AnsiString& Type, const AnsiString& Number);
  // The print count (TC016) and send count (TC033) of a voucher on the server.
  int PrintCount(const AnsiString& Type, const AnsiString& Number);
  int SendCount(const AnsiString& Type, const AnsiString& Number);
  // Adds voucher C401 Number of `Lines` lines to the demo database.
  void AddVoucher(const AnsiString& Number, int Lines);
  // The host installation's folder, ending in "/".
  std::string HostFolder() const;
  // The files of the output folder, sorted.
  std::vector<std::string> OutputFiles() const;

  TfrmFxmPage* opt = nullptr;
  TestFolder out;  // pictures and the print spool

 private:
  int CountColumn(const char* Column, const AnsiString& Type, const AnsiString& Number);
  std::vector<TfrmVRBaseFmt*> forms_;
};

// A field of pdfinfo's answer ("Pages", "Page size"...), its value trimmed.
std::string PdfInfoField(const std::string& info, const std::string& name);
// Width and height of a written picture, read by the decoder of its kind
// (the file's extension: .jpg, .gif, .bmp, .pdf); 0 x 0 when it does not read.
std::pair<int, int> PictureSize(const std::string& path);
