// A report layout in form text: bands nest in the report and controls in
// their bands, references and band handlers bind by name, and what is written
// reads back into the same layout.
#include <gtest/gtest.h>

#include "platform/classes/component_stream.h"
#include "platform/forms/forms.h"
#include "platform/graphics/text_metrics.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"
#include "report/voucher_fixture.h"

namespace {

// Stands in for the form class whose name the layout text gives. It declares no component fields,
// so the tests look components up by name, and it supplies the two handlers the text refers to.
// groupCalls counts how often the group band's handler ran.
class TLayoutForm : public TForm {
  KV_CLASS(TLayoutForm, TForm)
 public:
  explicit TLayoutForm(TComponent* owner) : TForm(owner) {}
  int groupCalls = 0;
  // Leaves the bool as it was passed, so counting the call does not change whether the band
  // prints.
  void QRGroupBeforePrint(TObject*, bool&) { ++groupCalls; }
  // Edits the text in place before it is printed: a field value of 0001 comes out as No. 0001.
  void txtTC002Print(TObject*, AnsiString& value) { value = "No. " + value; }
};

}  // namespace

// The quoted names are what the BeforePrint and OnPrint lines of the layout text are matched
// against. A handler renamed here must be renamed in kLayout as well, or the binding by name has
// nothing to find.
KV_REGISTER_CLASS(TLayoutForm) {
  c.Method<&TLayoutForm::QRGroupBeforePrint>("QRGroupBeforePrint");
  c.Method<&TLayoutForm::txtTC002Print>("txtTC002Print");
}

namespace {

// Several references point forward: the report names its page bands, and the group its FooterBand,
// before those objects appear, so they can only be bound once the later objects exist. The Top and
// Height values feed the sheet positions expected below, so changing one means recalculating those
// sums.
const char* kLayout = R"(object LayoutForm: TLayoutForm
  object ClientDataSet1: TClientDataSet
  end
  object QuickRep1: TQuickRep
    DataSet = ClientDataSet1
    Functions.Strings = (
      'PAGENUMBER'
      'COLUMNNUMBER'
      'REPORTTITLE')
    Options = [FirstPageHeader, LastPageFooter]
    Units = MM
    Page.PaperSize = Letter
    Page.TopMargin = 10.0
    Page.BottomMargin = 10.0
    Page.LeftMargin = 10.0
    Page.RightMargin = 10.0
    PrinterSettings.Copies = 2
    ReportTitle = 'Disposal'
    Zoom = 80
    PageStyle = qrHalfPage
    PageStartBand = QRGroup
    PageDetailBand = QRDetailBand
    PageAttachDetailBand = QRGroupFooter
    PageEndBand = GroupFooterChildBand
    object QRGroup: TQRGroup
      Left = 38
      Top = 38
      Width = 740
      Height = 180
      Expression = 'ClientDataSet1.TC001+ClientDataSet1.TC002'
      FooterBand = QRGroupFooter
      BeforePrint = QRGroupBeforePrint
      object txtTC001: TQRDBText
        Left = 35
        Top = 66
        Width = 29
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TC001'
      end
      object txtTC002: TQRDBText
        Left = 35
        Top = 81
        Width = 90
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TC002'
        OnPrint = txtTC002Print
      end
    end
    object QRDetailBand: TQRBand
      Left = 38
      Top = 218
      Width = 740
      Height = 15
      BandType = rbDetail
      object txtTD005: TQRDBText
        Left = 400
        Top = 1
        Width = 71
        Height = 13
        Alignment = taRightJustify
        DataSet = ClientDataSet1
        DataField = 'TD005'
        Mask = '#,##0.00'
      end
      object Line1: TQRShape
        Left = 0
        Top = 14
        Width = 740
        Height = 1
        Shape = qrsHorLine
      end
    end
    object QRGroupFooter: TQRBand
      Left = 38
      Top = 233
      Width = 740
      Height = 154
      BandType = rbGroupFooter
    end
    object GroupFooterChildBand: TQRChildBand
      Left = 38
      Top = 387
      Width = 740
      Height = 123
      ParentBand = QRGroupFooter
      object QRDBIDText1: TQRDBIDText
        Left = 12
        Top = 8
        Width = 706
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TC032'
        Items.Strings = (
          '0=Pending'
          'S=Sending'
          '3=Approved')
      end
    end
  end
end
)";

// Needs the layout to have been read already, because the dataset is found by its component name.
// The rows make two groups under the expression TC001+TC002: two rows of FA with 0001, then one of
// FB with 0002. TC032 holds one code that is in the item list, 3, and one that is not, x.
void FillData(TComponent* root) {
  using K = TPacketFieldKind;
  FillDataSet(dynamic_cast<TClientDataSet*>(root->FindComponent("ClientDataSet1")),
              {{"TC001", K::String, 4}, {"TC002", K::String, 11}, {"TD005", K::Float, 0}, {"TC032", K::String, 1}},
              {{Variant("FA"), Variant("0001"), Variant(1234.5), Variant("3")},
               {Variant("FA"), Variant("0001"), Variant(20), Variant("3")},
               {Variant("FB"), Variant("0002"), Variant(7), Variant("x")}});
}

// Checks the object tree first, then fills the dataset and prepares the report, so a failure shows
// whether reading or printing went wrong.
TEST(LayoutStreaming, ALayoutTextBuildsTheReport) {
  TScopedTextMetrics metrics(6, 12);
  TLayoutForm* form = Create<TLayoutForm>(nullptr);
  ReadComponentFromText(form, kLayout);
  auto* rep = dynamic_cast<TQuickRep*>(form->FindComponent("QuickRep1"));
  ASSERT_TRUE(rep);
  std::vector<AnsiString> bands;
  for (TQRCustomBand* b : rep->BandList()) bands.push_back(b->Name());
  // Bands are listed in the order in which the text declares them.
  EXPECT_EQ(bands, (std::vector<AnsiString>{"QRGroup", "QRDetailBand", "QRGroupFooter", "GroupFooterChildBand"}));
  auto* group = dynamic_cast<TQRGroup*>(form->FindComponent("QRGroup"));
  EXPECT_EQ(group->FooterBand()->Name(), "QRGroupFooter");
  EXPECT_EQ(rep->PageEndBand()->Name(), "GroupFooterChildBand");
  // The text gives 10.0 in millimetres, while Value answers in tenths of a millimetre, hence 100.
  EXPECT_EQ(rep->Page()->Value(TQRPage::vTopMargin), 100);
  EXPECT_EQ(rep->PrinterSettings()->Copies(), 2);
  EXPECT_EQ(rep->Zoom(), 80);
  // A control's band is the object it is nested in; the text has no property for it.
  EXPECT_EQ(dynamic_cast<TQRPrintable*>(form->FindComponent("txtTC002"))->Band(), group);

  FillData(form);
  rep->Prepare();
  // Three rows but two calls: the second row has the same group expression as the first and starts
  // no new group.
  EXPECT_EQ(form->groupCalls, 2);
  auto sheet = SheetTexts(*rep->QRPrinter(), 1);
  // Compares the vertical position and the whole text exactly and ignores the horizontal position,
  // so a text that is one pixel off does not count.
  auto has = [&](int y, const char* text) {
    for (const auto& [ty, t] : sheet)
      if (ty == y && t == text) return true;
    return false;
  };
  // The top margin of 10 mm is 38 pixels and the control lies 81 below its band's top, so the text
  // is expected at 119.
  EXPECT_TRUE(has(38 + 81, "No. 0001"));           // the OnPrint handler bound by name
  EXPECT_TRUE(has(38 + 180 + 1, "1,234.50"));      // the mask
  // The second detail row lies one band height, 15, below the first: 234 against 219.
  EXPECT_TRUE(has(38 + 180 + 15 + 1, "20.00"));
  // The sum counts a single detail height although this group has two rows. The end band stays at
  // its layout position of 387, and 8 more gives 395.
  EXPECT_TRUE(has(38 + 180 + 15 + 154 + 8, "Approved"));  // code 3 through the item list, end band in place
  // The second group starts on the lower half of the sheet: 528 is half of Letter's 1056 pixels.
  // From there the same offsets lead to 885.
  EXPECT_TRUE(has(528 + 180 + 15 + 154 + 8, "x"));        // a code without a line prints as it is
  form->Free();
}

// Compares two round trips: the text written from the copy must equal the text it was read from,
// and both forms must then prepare the same pages.
TEST(LayoutStreaming, WhatIsWrittenReadsBackToTheSamePages) {
  TScopedTextMetrics metrics(6, 12);
  TLayoutForm* form = Create<TLayoutForm>(nullptr);
  ReadComponentFromText(form, kLayout);
  AnsiString text = WriteComponentToText(form);
  // The four leading spaces are part of the check: two for each level, so the group is written
  // inside the report and not directly under the form.
  EXPECT_NE(text.find("    object QRGroup: TQRGroup"), std::string::npos) << text;
  EXPECT_NE(text.find("FooterBand = QRGroupFooter"), std::string::npos) << text;
  EXPECT_NE(text.find("PageStyle = qrHalfPage"), std::string::npos) << text;
  EXPECT_NE(text.find("BeforePrint = QRGroupBeforePrint"), std::string::npos) << text;

  TLayoutForm* copy = Create<TLayoutForm>(nullptr);
  ReadComponentFromText(copy, text);
  EXPECT_EQ(WriteComponentToText(copy), text);
  // Both forms get the same rows, so a difference in the pages can only come from the layout.
  FillData(form);
  FillData(copy);
  auto* a = dynamic_cast<TQuickRep*>(form->FindComponent("QuickRep1"));
  auto* b = dynamic_cast<TQuickRep*>(copy->FindComponent("QuickRep1"));
  a->Prepare();
  b->Prepare();
  EXPECT_EQ(StoreSignature(*b->QRPrinter()), StoreSignature(*a->QRPrinter()));
  form->Free();
  copy->Free();
}

}  // namespace
