/*
 * Turns a report's bands and dataset rows into pages. Run brackets the work with Begin, which
 * records the designed band heights, and End, which restores them; in between, Walk steps through
 * the rows and calls the page and band methods. Those share y_, the next free pixel row of the
 * open page, bounded by contentTop_ and pageBottom_. The generator's own counters and group list
 * are not reset by Begin, so an object serves a single run.
 */
#include "platform/report/report_generator.h"

#include <algorithm>

#include "platform/report/page_measures.h"

namespace report {

TReportGenerator::TReportGenerator(TQuickRep& report) : report_(report) {}

void TReportGenerator::Run() {
  // Thrown outside the try block, so a nested call leaves the state of the run in progress
  // untouched.
  if (report_.generating_) throw EQRError("The report " + report_.Name() + " is already generating its pages");
  Begin();
  try {
    bool print = true;
    report_.BeforePrint.Fire(&report_, print);
    if (!print) {
      report_.QRPrinter()->Cancel();
      End(false);
      return;
    }
    Walk();
    bool finished = !Cancelled();
    End(finished);
    if (finished) report_.AfterPrint.Fire(&report_);
  } catch (...) {
    // End clears the flag, so an exception from AfterPrint, which fires after End, does not end
    // the document twice.
    if (report_.generating_) End(false);
    throw;
  }
}

void TReportGenerator::Begin() {
  report_.generating_ = true;
  report_.pageNumber_ = 0;
  report_.voucherPageNumber_ = 0;
  report_.recordNumber_ = 0;
  bands_ = report_.BandList();
  // Recorded before the report's BeforePrint fires, so heights that handlers or the voucher code
  // change later are put back by End.
  for (TQRCustomBand* b : bands_) {
    b->designedHeight_ = b->Height();
    b->expanded_ = 0;
  }
  const TQRPage& page = *report_.Page();
  report_.QRPrinter()->BeginDoc(page.Value(TQRPage::vWidth), page.Value(TQRPage::vLength));
  sheetHeight_ = NativeToPixels(page.Value(TQRPage::vLength));
  left_ = NativeToPixels(page.Value(TQRPage::vLeftMargin));
  width_ = std::max(0, NativeToPixels(page.Value(TQRPage::vWidth)) - left_ -
                           NativeToPixels(page.Value(TQRPage::vRightMargin)));
  marginTop_ = NativeToPixels(page.Value(TQRPage::vTopMargin));
  marginBottom_ = NativeToPixels(page.Value(TQRPage::vBottomMargin));
}

void TReportGenerator::End(bool finished) {
  for (TQRCustomBand* b : bands_) {
    if (b->designedHeight_ >= 0) b->SetHeight(b->designedHeight_);
    b->designedHeight_ = -1;
    for (TQRPrintable* p : b->Printables()) p->EndPrint();
  }
  // Unpreparing and enabling also happen after a failure part way through Walk; controlsDisabled_
  // ensures that EnableControls only answers an earlier DisableControls.
  for (TQRGroup* g : groups_) g->Evaluator().Unprepare();
  if (cursor_ && controlsDisabled_) cursor_->EnableControls();
  cursor_ = nullptr;
  report_.generating_ = false;
  report_.QRPrinter()->EndDoc(finished);
}

void TReportGenerator::Walk() {
  // The layout as it stands after the report's BeforePrint.
  voucher_ = report_.VoucherPages();
  halfPage_ = voucher_ && report_.PageStyle() == qrHalfPage;
  TQRCustomBand* start = voucher_ ? report_.PageStartBand() : nullptr;
  attach_ = voucher_ ? report_.PageAttachDetailBand() : nullptr;
  end_ = voucher_ ? report_.PageEndBand() : nullptr;
  detail_ = voucher_ ? report_.PageDetailBand() : nullptr;
  // Bands with a voucher role are kept out of the slots below, or they would print a second time
  // as a title, header or summary.
  auto role = [&](TQRCustomBand* b) { return b == start || b == attach_ || b == end_ || b == detail_; };
  for (TQRCustomBand* b : bands_) {
    if (auto* g = dynamic_cast<TQRGroup*>(b)) {
      groups_.push_back(g);
      continue;
    }
    if (role(b)) continue;
    TQRCustomBand** slot = nullptr;
    switch (b->BandType()) {
      case rbTitle: slot = &title_; break;
      case rbPageHeader: slot = &pageHeader_; break;
      case rbColumnHeader: slot = &columnHeader_; break;
      case rbDetail: slot = voucher_ ? nullptr : &detail_; break;
      case rbPageFooter: slot = &pageFooter_; break;
      case rbSummary: slot = &summary_; break;
      default: break;
    }
    // The first band of each type takes the slot; later ones of the same type are not printed
    // through it.
    if (slot && !*slot) *slot = b;
  }
  groupValues_.assign(groups_.size(), std::nullopt);
  std::vector<TDataSet*> dataSets = report_.AllDataSets();
  for (TQRGroup* g : groups_) {
    g->Evaluator().Unprepare();
    g->Evaluator().SetDataSets(dataSets);
    g->Evaluator().SetContext(&report_.EvaluationContext());
    // A group with a blank expression stays unprepared. Its value is then the empty string on each
    // row, so it never changes and its header is due only at the first row.
    if (!rtl::Trim(g->Expression()).empty()) g->Evaluator().Prepare(g->Expression());
  }
  for (TQRCustomBand* b : bands_)
    for (TQRPrintable* p : b->Printables()) p->BeginPrint(report_);

  cursor_ = report_.DataSet();
  bool hasRows = false;
  if (cursor_) {
    cursor_->DisableControls();  // data-aware controls do not follow the walk
    controlsDisabled_ = true;
  }
  if (cursor_ && cursor_->Active()) {
    cursor_->First();
    hasRows = !cursor_->Eof();
    rowCount_ = cursor_->RecordCount();
  }
  if (!hasRows && !report_.PrintIfEmpty()) return;

  StartPage(true);
  bool first = true;
  bool newVoucher = false;
  // Index of the outermost group whose header is due; groups_.size() means none. With three groups
  // and a change in group 1, the headers of groups 1 and 2 print before the next row.
  size_t pending = groups_.size();
  while (hasRows && !Cancelled() && !cursor_->Eof()) {
    for (size_t g = first ? 0 : pending; g < groups_.size(); ++g) {
      groupValues_[g] = GroupValue(g);
      if (IsVoucherGroup(g)) {
        // The page-start band is printed by StartPage, not here. For the first voucher that page
        // is already open, so a new one is started only after a voucher was closed.
        if (newVoucher) StartPage(true);
        newVoucher = false;
      } else {
        PrintBand(groups_[g]);
      }
    }
    first = false;
    pending = groups_.size();

    report_.recordNumber_ = printedRows_ + 1;  // the row being printed
    TDetailResult result = PrintDetail();
    // A row that was not printed gives its number back, which keeps the detail numbers
    // consecutive.
    report_.recordNumber_ = printedRows_;
    if (result == TDetailResult::SteppedBack) {
      // The row goes to the next voucher page: close this one on the row before it.
      FinishPage(false);
      // If the handler stepped from row 8 to row 7, this returns to 8. The next pass prints it
      // without group headers, as pending already stands past the last group.
      cursor_->Next();
      StartPage(true);
      continue;
    }
    if (result == TDetailResult::Printed) {
      report_.recordNumber_ = ++printedRows_;
      for (TQRCustomBand* b : bands_)
        for (TQRPrintable* p : b->Printables()) p->DetailPrinted();
    }
    ReportProgress();
    if (Cancelled()) return;

    cursor_->Next();
    if (cursor_->Eof()) {
      // Next on the last row stays on that row, so these footers still read its values.
      PrintGroupFooters(0);
      break;
    }
    // The cursor already stands on the new row, while groupValues_ holds what was stored when the
    // headers were last due.
    size_t changed = FirstChangedGroup();
    if (changed < groups_.size()) {
      // Footers and the voucher's end print while the group's last row is current.
      cursor_->Prior();
      PrintGroupFooters(changed);
      for (size_t g = changed; g < groups_.size(); ++g)
        if (IsVoucherGroup(g)) {
          FinishPage(false);
          newVoucher = true;
        }
      cursor_->Next();
    }
    pending = changed;
  }
  if (Cancelled()) return;
  if (summary_) {
    // The voucher must be closed before tail_ is set, because FinishPage no longer closes one
    // afterwards. From then on Limit stops reserving room for the end band, and page breaks open
    // pages without a start band.
    if (voucher_ && !voucherClosed_) CloseVoucher();
    tail_ = true;
    PrintBand(summary_);
  }
  FinishPage(true);
}

// Pages ----------------------------------------------------------------------

void TReportGenerator::StartPage(bool withStartBand) {
  TQRPrinter& printer = *report_.QRPrinter();
  ++logicalPages_;
  bool odd = logicalPages_ % 2 == 1;
  // With half pages only odd logical pages take a new sheet, so pageNumber_ counts sheets while
  // voucherPageNumber_ counts halves.
  if (!halfPage_ || odd) {
    printer.NewPage();
    ++report_.pageNumber_;
    report_.OnStartPage.Fire(&report_);
  }
  if (voucher_) report_.voucherPageNumber_ = logicalPages_;
  int middle = sheetHeight_ / 2;
  // On a sheet 1000 pixels high with margins of 40, the odd page runs from 40 to 500 and the even
  // one from 500 to 960.
  pageTop_ = halfPage_ && !odd ? middle : marginTop_;
  pageBottom_ = halfPage_ && odd ? middle : sheetHeight_ - marginBottom_;
  y_ = pageTop_;
  contentTop_ = pageTop_;
  pageOpen_ = true;
  voucherClosed_ = false;
  linesOnPage_ = 0;

  const TQRPicture& picture = *report_.Picture();
  if (report_.PrintPicture() && !picture.Empty())
    picture.Draw(printer.Canvas(), Bounds(left_, pageTop_, picture.Width(), picture.Height()), false, false);

  bool firstPage = logicalPages_ == 1;
  // Headers print with fit off, so their own height does not break the page that is still being
  // opened.
  if (pageHeader_ && (!firstPage || report_.HasOption(FirstPageHeader))) PrintBand(pageHeader_, false);
  if (firstPage && title_) PrintBand(title_, false);
  if (columnHeader_) PrintBand(columnHeader_, false);
  if (voucher_ && withStartBand) {
    // PrintDetail shrinks this band line by line; a new voucher page starts again from the full
    // height.
    if (attach_) attach_->SetHeight(attach_->DesignedHeight());
    startTop_ = y_;
    PrintBand(report_.PageStartBand(), false);
  } else if (!voucher_ && !firstPage) {
    // A group without a stored value has not had its header printed yet, so there is nothing to
    // repeat.
    for (size_t g = 0; g < groups_.size(); ++g)
      if (groups_[g]->ReprintOnNewPage() && groupValues_[g]) PrintBand(groups_[g], false);
  }
  // Bands break the page only when y_ is below this mark. One too tall for any page therefore
  // prints directly under the headers instead of breaking again and again.
  contentTop_ = y_;
}

void TReportGenerator::CloseVoucher() {
  // Set first, since a child band printed below may break the page, and FinishPage would then
  // close the same voucher again.
  voucherClosed_ = true;
  TQRCustomBand* start = report_.PageStartBand();
  // The end band keeps a fixed place however few lines were printed. With the start band at 40 and
  // heights of 60, 20 and 200 it begins at 320; if the lines already reach 350, it begins there.
  int endTop = startTop_ + start->DesignedHeight() + detail_->DesignedHeight() +
               (attach_ ? attach_->DesignedHeight() : 0);
  endTop = std::max(endTop, y_);
  if (attach_ && attach_->Enabled()) {
    bool print = true;
    attach_->BeforePrint.Fire(attach_, print);
    if (print) {
      // Called for the expanded_ value it records. The drawn height is instead the space left
      // between the last line and the end band.
      Measure(attach_);
      Draw(attach_, y_, endTop - y_);
    }
    attach_->AfterPrint.Fire(attach_, print);
  }
  y_ = endTop;
  if (end_) PrintBand(end_, false);
  if (attach_) PrintChild(attach_);
}

void TReportGenerator::FinishPage(bool last) {
  // Makes a second call for the same page harmless.
  if (!pageOpen_) return;
  if (voucher_ && !voucherClosed_ && !tail_) CloseVoucher();
  if (pageFooter_ && (!last || report_.HasOption(LastPageFooter))) {
    // Places the footer at the bottom of the page, or directly below the content when that reaches
    // further down.
    y_ = std::max(y_, pageBottom_ - pageFooter_->DesignedHeight());
    PrintBand(pageFooter_, false);
  }
  pageOpen_ = false;
  // With half pages the event belongs to the sheet: for three voucher pages it fires after the
  // second and the third.
  if (!halfPage_ || logicalPages_ % 2 == 0 || last) report_.OnEndPage.Fire(&report_);
}

void TReportGenerator::BreakPage() {
  FinishPage(false);
  StartPage(!tail_);
}

int TReportGenerator::FooterReserve() const {
  return pageFooter_ && pageFooter_->Enabled() ? pageFooter_->DesignedHeight() : 0;
}

int TReportGenerator::Limit() const {
  int limit = pageBottom_ - FooterReserve();
  // With the page bottom at 960, a footer of 30 and an end band of 50, voucher lines may reach
  // 880.
  if (voucher_ && !tail_ && end_) limit -= end_->DesignedHeight();
  return limit;
}

// Bands ----------------------------------------------------------------------

bool TReportGenerator::PrintBand(TQRCustomBand* band, bool fit) {
  if (!band || !band->Enabled()) return false;
  if (fit && band->ForceNewPage() && y_ > contentTop_) BreakPage();
  bool print = true;
  // Fires before measuring, so a text or height set by the handler counts. It does not fire again
  // if the band then moves to a new page.
  band->BeforePrint.Fire(band, print);
  if (!print) {
    band->AfterPrint.Fire(band, false);
    return false;
  }
  int h = Measure(band);
  if (fit && y_ + h > Limit() && y_ > contentTop_) BreakPage();
  // y_ is read afresh here because BreakPage may have moved it to the top of another page.
  Draw(band, y_, h);
  y_ += h;
  band->AfterPrint.Fire(band, true);
  PrintChild(band);
  return true;
}

void TReportGenerator::PrintChild(TQRCustomBand* band) {
  TQRChildBand* child = band->ChildBand();
  // Bands with these voucher roles are placed by StartPage and CloseVoucher, even if they are also
  // somebody's child band.
  if (child && child != end_ && child != attach_ && child != report_.PageStartBand()) PrintBand(child);
}

int TReportGenerator::Measure(TQRCustomBand* band) {
  int height = std::max(0, band->Height());
  int h = height;
  TQRPrintContext ctx = Context();
  for (TQRPrintable* p : band->Printables()) {
    if (!p->Enabled()) continue;
    int need = p->PrintHeight(ctx);
    // A control makes the band grow only when it needs more than its own height. In a band of 20,
    // a text at top 5 with height 12 that needs 30 gives 35, and expanded_ becomes 15.
    if (need > p->Height()) h = std::max(h, p->Top() + need);
  }
  band->expanded_ = h - height;
  return h;
}

void TReportGenerator::Draw(TQRCustomBand* band, int top, int height) {
  TCanvas& canvas = report_.QRPrinter()->Canvas();
  TRect r = Bounds(left_, top, width_, std::max(0, height));
  if (band->Color() != clWhite && band->Color() != clNone && !r.IsEmpty()) {
    canvas.Brush().SetColor(band->Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(r);
  }
  band->Frame()->Draw(canvas, r);
  if (r.IsEmpty()) return;
  // Controls stay within the band's width and the page (a voucher page: its
  // half of the sheet); a text may reach a little below its band, as fonts
  // are taller here than the layouts were designed with.
  TQRClip clip(canvas, Rect(r.Left, pageTop_, r.Right, pageBottom_));
  TQRPrintContext ctx = Context();
  // Controls that begin at or below the drawn height are left out: an attached band cut to 120
  // pixels drops those with a top of 120 or more.
  for (TQRPrintable* p : band->Printables())
    if (p->Enabled() && p->Top() < r.Height()) p->Print(ctx, left_, top);
}

TReportGenerator::TDetailResult TReportGenerator::PrintDetail() {
  if (!detail_) return TDetailResult::Skipped;
  // Voucher pages break before BeforePrint fires, so the handler sees the page its row will land
  // on. Requiring a printed line ensures that each page takes at least one row.
  if (voucher_ && linesOnPage_ > 0 && y_ + detail_->DesignedHeight() > Limit()) BreakPage();
  if (!detail_->Enabled()) return TDetailResult::Skipped;
  if (!voucher_ && detail_->ForceNewPage() && y_ > contentTop_) BreakPage();
  // Remembered so that a handler which refuses the row and moves the dataset back can be told from
  // one that merely skips it.
  int row = cursor_->RecNo();
  bool print = true;
  detail_->BeforePrint.Fire(detail_, print);
  if (!print) {
    bool steppedBack = voucher_ && cursor_->RecNo() < row;
    if (!steppedBack || linesOnPage_ > 0) {
      detail_->AfterPrint.Fire(detail_, false);
      return steppedBack ? TDetailResult::SteppedBack : TDetailResult::Skipped;
    }
    // Nothing printed on this voucher page yet: a later page would not hold
    // the row either, so it prints here.
    while (cursor_->RecNo() < row && !cursor_->Eof()) cursor_->Next();
  }
  int h = Measure(detail_);
  if (!voucher_ && y_ + h > Limit() && y_ > contentTop_) BreakPage();
  Draw(detail_, y_, h);
  y_ += h;
  if (voucher_) {
    ++linesOnPage_;
    // An attached band of 200 with lines of 20 stands at 140 after three lines.
    if (attach_) attach_->SetHeight(attach_->Height() - detail_->Height());
  }
  detail_->AfterPrint.Fire(detail_, true);
  PrintChild(detail_);
  return TDetailResult::Printed;
}

// Groups ---------------------------------------------------------------------

AnsiString TReportGenerator::GroupValue(size_t g) {
  TQREvaluator& e = groups_[g]->Evaluator();
  return e.Prepared() ? e.Value().AsString() : AnsiString();
}

size_t TReportGenerator::FirstChangedGroup() {
  // Groups are compared from the outermost inwards; callers treat every group from the returned
  // index on as changed, even if its own value is the same.
  for (size_t g = 0; g < groups_.size(); ++g)
    if (!groupValues_[g] || *groupValues_[g] != GroupValue(g)) return g;
  return groups_.size();
}

void TReportGenerator::PrintGroupFooters(size_t from) {
  // Counts down from the innermost group to from, inclusive; testing before the decrement keeps
  // the unsigned index from wrapping at 0. Footers serving as attached or end band are left to
  // CloseVoucher.
  for (size_t g = groups_.size(); g-- > from;) {
    TQRCustomBand* footer = groups_[g]->FooterBand();
    if (!footer || footer == attach_ || footer == end_) continue;
    PrintBand(footer);
  }
}

void TReportGenerator::ReportProgress() {
  int done = report_.recordNumber_;
  // Multiplied in 64 bits, as 30 million rows times 100 exceeds an int. A record count of zero or
  // less reports 0.
  report_.QRPrinter()->SetProgress(rowCount_ > 0 ? static_cast<int>(int64_t{done} * 100 / rowCount_) : 0);
}

}  // namespace report
