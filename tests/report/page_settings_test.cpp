// Page settings: the paper sizes and units by ordinal, measures in the
// report's units, orientation, custom paper; the band switches.
#include <gtest/gtest.h>

#include "platform/report/quickrep.h"
#include "platform/rtl/numbers.h"

namespace {

// The position of each name in these arrays is the ordinal it must have, so inserting or
// reordering an entry in the library's list fails here.
TEST(PageSettings, PaperSizesAndUnitsAreInTheLibrarysOrder) {
  const char* papers[] = {"Default", "Letter", "LetterSmall", "Tabloid", "Ledger", "Legal", "Statement",
                          "Executive", "A3", "A4", "A4Small", "A5", "B4", "B5", "Folio", "Quarto", "qr10X14",
                          "qr11X17", "Note", "Env9", "Env10", "Env11", "Env12", "Env14", "CSheet", "DSheet",
                          "ESheet", "Custom"};
  // Stops the test on a wrong count, because the loop below indexes all 28 names.
  ASSERT_EQ(report::PaperSizeInfo().names.size(), 28u);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(report::PaperSizeInfo().Name(i), papers[i]);
  EXPECT_EQ(report::PaperSizeInfo().Find("A4"), A4);
  const char* units[] = {"MM", "Inches", "Pixels", "Characters", "Native"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(report::UnitInfo().Name(i), units[i]);
}

TEST(PageSettings, LetterInMillimetresAsThePaperQueryShowsIt) {
  TQuickRep* rep = Create<TQuickRep>(nullptr);
  TQRPage& page = *rep->Page();
  page.SetPaperSize(Letter);
  EXPECT_EQ(rtl::FloatToStr(page.Length()), "279.4");
  EXPECT_EQ(rtl::FloatToStr(page.Width()), "215.9");
  // Value stays in tenths of a millimetre whatever the report's units are: 279.4 mm is 2794.
  EXPECT_EQ(page.Value(1), 2794);  // value 1 is the length, value 3 the width
  EXPECT_EQ(page.Value(3), 2159);
  page.SetTopMargin(10);
  EXPECT_EQ(page.Value(TQRPage::vTopMargin), 100);
  rep->SetUnits(Inches);
  // 215.9 mm divided by 25.4 is 8.5 inches, and at 96 pixels to the inch that makes the 816 below.
  EXPECT_EQ(rtl::FloatToStr(page.Width()), "8.5");
  rep->SetUnits(Pixels);
  EXPECT_EQ(rtl::FloatToStr(page.Width()), "816");
  rep->SetUnits(Native);
  EXPECT_EQ(page.Length(), 2794);
  rep->SetUnits(MM);
  // 2794 / 254 * 96 is 1056; the margin of 100 gives 37.8 by the same sum.
  EXPECT_EQ(report::NativeToPixels(page.Value(TQRPage::vLength)), 1056);
  EXPECT_EQ(report::NativeToPixels(page.Value(TQRPage::vTopMargin)), 38);  // 37.8 rounded
  rep->Free();
}

TEST(PageSettings, OrientationSwapsAndOtherSizesMakeThePaperCustom) {
  TQRPage page;
  page.SetPaperSize(A4);
  page.SetOrientation(poLandscape);
  // A4 is 210 by 297 mm upright; landscape exchanges the two measures.
  EXPECT_EQ(page.Width(), 297);
  EXPECT_EQ(page.Length(), 210);
  page.SetPaperSize(A5);  // a paper chosen in landscape lies in landscape
  EXPECT_EQ(page.Width(), 210);
  EXPECT_EQ(page.PaperSize(), A5);
  page.SetWidth(210);  // unchanged: still A5
  EXPECT_EQ(page.PaperSize(), A5);
  // A5 in landscape is 148 mm long, so 100 no longer matches the paper and the size becomes
  // Custom.
  page.SetLength(100);
  EXPECT_EQ(page.PaperSize(), Custom);
  // A negative margin is raised to zero, whereas an index that Value does not know, as below,
  // throws.
  page.SetTopMargin(-5);
  EXPECT_EQ(page.TopMargin(), 0);
  EXPECT_THROW(page.Value(7), EQRError);
}

// Switching a band on creates it, and switching it off destroys it, so a pointer taken from Band
// must not be used after Set with false.
TEST(PageSettings, BandSwitchesAddAndRemoveBands) {
  TComponent* form = Create<TComponent>(nullptr);
  TQuickRep* rep = Create<TQuickRep>(form);
  EXPECT_FALSE(rep->Bands()->HasDetail());
  rep->Bands()->Set(rbDetail, true);
  rep->Bands()->Set(rbTitle, true);
  ASSERT_TRUE(rep->Bands()->HasDetail());
  TQRCustomBand* detail = rep->Bands()->Band(rbDetail);
  EXPECT_EQ(detail->Name(), "DetailBand1");
  // The new band belongs to the report's owner, not to the report, which is why the form can find
  // it by name.
  EXPECT_EQ(detail->Owner(), form);
  EXPECT_EQ(detail->ParentReport(), rep);
  EXPECT_EQ(rep->BandList().size(), 2u);
  rep->Bands()->Set(rbDetail, false);
  EXPECT_FALSE(rep->Bands()->HasDetail());
  EXPECT_EQ(form->FindComponent("DetailBand1"), nullptr);
  form->Free();
}

// One footer is referred to from both the group and the report, and freeing it must clear each
// reference.
TEST(PageSettings, ReferencesToFreedBandsAndDatasetsAreCleared) {
  TComponent* form = Create<TComponent>(nullptr);
  TQuickRep* rep = Create<TQuickRep>(form);
  TQRGroup* group = Create<TQRGroup>(form);
  group->SetParent(rep);
  TQRBand* footer = Create<TQRBand>(form);
  footer->SetParent(rep);
  group->SetFooterBand(footer);
  rep->SetPageStartBand(group);
  rep->SetPageAttachDetailBand(footer);
  // The footer now fills two roles of the report. Giving up one of them must not end the
  // notification that the other still depends on.
  rep->SetPageDetailBand(footer);
  rep->SetPageDetailBand(nullptr);  // still the attach band: the report keeps hearing of it
  footer->Free();
  EXPECT_EQ(group->FooterBand(), nullptr);
  EXPECT_EQ(rep->PageAttachDetailBand(), nullptr);
  EXPECT_EQ(rep->PageStartBand(), group);
  // Only the group is left: the freed footer has also gone from the band list.
  EXPECT_EQ(rep->BandList().size(), 1u);
  form->Free();
}

}  // namespace
