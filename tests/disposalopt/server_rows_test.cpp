// The dialect-0 statement on the demo server: the in-process application
// server runs what "Provider1" receives, and the rows are the vouchers the
// conditions name (docs/appserver.md lists the demo vouchers).
#include <functional>

#include "disposal_fixture.h"
#include "ui/controls/select_panel.h"

namespace {

using RowList = std::vector<std::string>;

// Lines of the demo vouchers, in the statement's order (TD003, TD004).
const RowList kC401_0301001 = {"C401 20240301001 D01", "C401 20240301001 D02", "C401 20240301001 D03",
                            "C401 20240301001 D04", "C401 20240301001 D05", "C401 20240301001 D06",
                            "C401 20240301001 D07"};
const RowList kC401_0320001 = {"C401 20240320001 D01", "C401 20240320001 D02", "C401 20240320001 D03"};

// Appends the lists in the order given. The rows are later compared as whole vectors, so the parts
// must be listed in the statement's own order.
RowList Join(std::initializer_list<RowList> parts) {
  RowList all;
  for (const RowList& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// One set of inputs and the exact lines it must fetch. The setup changes a newly opened form, so
// whatever it leaves alone keeps its default. A row is the type, number and asset line joined by
// blanks; a header without lines ends in a bare blank, as in "C402 20240310001 ".
struct ConditionCase {
  const char* what;
  std::function<void(TfrmFxmr19&)> setup;
  RowList rows;
};

TEST_F(DisposalFormTest, TheStatementOfTheConditionsFetchesTheirVouchers) {
  const ConditionCase cases[] = {
      {"C401, approved and not printed (the defaults)", [](TfrmFxmr19& f) { f.edtTC001->SetText("C401"); },
       Join({kC401_0301001, kC401_0320001})},
      {"C402 whatever its status: a header without lines, and a void voucher",
       [](TfrmFxmr19& f) {
         f.edtTC001->SetText("C402");
         // Index 3 here and index 2 in cboTC016 are the "all" entries, which add no condition.
         // Without them the default TC015='Y' would keep the void voucher out.
         f.cboTC015->SetItemIndex(3);
         f.cboTC016->SetItemIndex(2);
       },
       {"C402 20240310001 ", "C402 20240310002 D06", "C402 20240310002 D07", "C402 20240310002 D07"}},
      {"C401 printed", [](TfrmFxmr19& f) {
         f.edtTC001->SetText("C401");
         f.cboTC015->SetItemIndex(3);
         f.cboTC016->SetItemIndex(0);
       },
       {"C401 20240301002 D01", "C401 20240301002 D02"}},
      {"C401, asset A0001 and customer K002",
       [](TfrmFxmr19& f) {
         f.edtTC001->SetText("C401");
         f.cboTC015->SetItemIndex(3);
         f.cboTC016->SetItemIndex(2);
         // False turns the panel from a range to a list, so the row added next becomes the
         // condition.
         f.splTC004->SetUserChoice(false);
         f.splTC004->ValueList->AddRow({"A0001"});
         f.splTC017->BeginEdit->SetText("K002");
         f.splTC017->FinalEdit->SetText("K002");
       },
       kC401_0320001},
      {"C401 with document dates from 2 to 10 March, numbers up to 20240305001",
       [](TfrmFxmr19& f) {
         f.edtTC001->SetText("C401");
         f.cboTC015->SetItemIndex(3);
         f.cboTC016->SetItemIndex(2);
         f.splTC027->BeginEdit->SetText("2024/03/02");
         f.splTC027->FinalEdit->SetText("2024/03/10");
         // Only the upper end is given, so the range is open below. TC002 is compared as text, and
         // with numbers of equal length that is also their numeric order: 20240320001 sorts after
         // 20240305001 and drops out.
         f.splTC002->FinalEdit->SetText("20240305001");
       },
       Join({kC401_0301001, {"C401 20240305001 D05"}})},
      {"C403 sent by fax once: its customer's name holds a quote",
       [](TfrmFxmr19& f) { f.edtTC001->SetText("C403"); },
       {"C403 20240315001 D03", "C403 20240315001 D04"}},
      {"a voucher type without vouchers", [](TfrmFxmr19& f) { f.edtTC001->SetText("C499"); }, {}},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    ASSERT_NE(form, nullptr);
    c.setup(*form);
    EXPECT_EQ(Rows(StatementOfConditions()), c.rows);
    // The fixture is rebuilt so that no case inherits the form of the one before. The last SetUp
    // leaves a fixture standing for the TearDown that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(DisposalFormTest, TheStatementOfAVoucherKeyFetchesThatVoucher) {
  Open();
  EXPECT_EQ(Rows(StatementOfKey(Variant::ArrayOf({"C403", "20240315001"}))),
            (RowList{"C403 20240315001 D03", "C403 20240315001 D04"}));
  // The number alone names the voucher, whatever its status.
  EXPECT_EQ(Rows(StatementOfKey(Variant::ArrayOf({"", "20240310002"}))),
            (RowList{"C402 20240310002 D06", "C402 20240310002 D07", "C402 20240310002 D07"}));
  // A key that tries to widen the selection stays one literal.
  EXPECT_EQ(Rows(StatementOfKey(Variant::ArrayOf({"C401", "X' OR '1'='1"}))), RowList{});
  // The same for the type: its quotes are doubled, so TC001 is compared with the whole text C401'
  // OR '1'='1, which no voucher type equals.
  EXPECT_EQ(Rows(StatementOfKey(Variant::ArrayOf({"C401' OR '1'='1", ""}))), RowList{});
}

// The user's row-level condition reaches the statement: LIMITED does not see void vouchers.
TEST_F(DisposalFormTest, TheRowLevelRightsNarrowTheRows) {
  Open("LIMITED");
  form->edtTC001->SetText("C402");
  form->cboTC015->SetItemIndex(3);
  form->cboTC016->SetItemIndex(2);
  AnsiString statement = StatementOfConditions();
  EXPECT_NE(statement.find("and (FXMTC.TC015<>'V')"), AnsiString::npos) << statement;
  // The same inputs under the default user give four rows. The three lines of the void voucher
  // 20240310002 go, and only the header without lines stays.
  EXPECT_EQ(Rows(statement), RowList{"C402 20240310001 "});
}

}  // namespace
