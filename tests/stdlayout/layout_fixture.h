// Format forms on the standard voucher layout and the disposal voucher's
// format form, made by the report run of a small voucher option form against
// the real in-process application server and the manager stand-in, on a fresh
// demo database per test (the voucher option form tests' fixture). The pages are
// generated into the report's page store and read back as texts with their
// places, under fixed text metrics.
#pragma once

#include <utility>
#include <vector>

#include "disposal/fxmr19_fmt.h"
#include "platform/graphics/text_metrics.h"
#include "platform/report/quickrep.h"
#include "voucheropt/voucher_fixture.h"

// A voucher's own layout on the standard layout, as a voucher program writes
// one: the group of a voucher type and number, the key in the header, the
// department of each line, and the sale amount as a total printed through
// OnAsteriskPrint in the footer's child band (txtTotal).
class TfrmStdTestFmt : public TfrmVRFormat {
  KV_CLASS(TfrmStdTestFmt, TfrmVRFormat)
 public:
  explicit TfrmStdTestFmt(TComponent* owner) : TfrmVRFormat(owner) {}
  int OpenData(const Variant& SQL) override;
};

// The voucher program: it prints with the format-form class the test chooses
// (the voucher's own layout on the standard one unless told).
class TfrmFxmLayout : public TfrmVRBaseOpt {
  KV_CLASS(TfrmFxmLayout, TfrmVRBaseOpt)
 public:
  using TfrmVRBaseOpt::TfrmVRBaseOpt;
  void InitProgramInfo() override;
};

// The disposal voucher statement (every column the layout binds) of the
// vouchers whose type and number satisfy `where`.
AnsiString DisposalStatement(const AnsiString& where);
// The statement of one voucher.
AnsiString VoucherStatement(const char* type, const char* number);

// A text of a page picture: where it starts and what it says.
struct PageText {
  int x, y;
  AnsiString text;
};

class LayoutTest : public VoucherOptTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The voucher program the test opens, and its installation.
  virtual TClass OptionFormClass() const { return TfrmFxmLayout::StaticClass(); }
  virtual VoucherEnv Environment() const { return {}; }

  // The report run's format form of `formatClass` for the statement (the
  // load event delivered, the settings handed over, bound, data fetched);
  // null when the run found no data or failed.
  template <class Form>
  Form* Run(const AnsiString& sql) {
    return dynamic_cast<Form*>(RunFormat(Form::StaticClass(), sql));
  }
  TfrmVRBaseFmt* RunFormat(TClass formatClass, const AnsiString& sql);

  // The texts of a voucher page (n counted from 1; two to a sheet in the
  // half-page style), in reading order, with their places relative to the
  // voucher page's top-left corner (the page's left margin and its top).
  std::vector<PageText> VoucherPage(TfrmVRBaseFmt* form, int n) const;
  // The texts of the voucher page that equal `text`.
  static std::vector<PageText> Find(const std::vector<PageText>& page, const AnsiString& text);
  // Just the texts.
  static std::vector<AnsiString> Words(const std::vector<PageText>& page);
  // The texts on the row at y (relative to the page), left to right.
  static std::vector<AnsiString> Row(const std::vector<PageText>& page, int y);

  // A column of one voucher row as the database holds it now.
  AnsiString Column(const char* column, const char* type, const char* number);

  TScopedTextMetrics metrics{6, 12};
  TfrmVRBaseOpt* opt = nullptr;
  TfrmVRBaseFmt* form = nullptr;  // the run's format form, freed in TearDown
};
