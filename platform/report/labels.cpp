/*
 * Lays out and draws the text controls of report bands. Printing takes two steps: PrintHeight gets
 * the text from the control's PrintText, fires OnPrint, breaks the text into lines and stores
 * their widths; Print then draws those stored lines, so it must follow PrintHeight for the same
 * row. The controls differ mainly in PrintText, which reads a field, an expression, a system value
 * or a memo. Expression controls also keep aggregates between rows: BeginPrint clears them,
 * DetailPrinted adds a row, and Print may reset them.
 */
#include "platform/report/labels.h"

#include <algorithm>

#include "platform/graphics/text_layout.h"
#include "platform/graphics/text_metrics.h"
#include "platform/os/regional_settings.h"
#include "platform/report/number_mask.h"
#include "platform/report/quickrep.h"
#include "platform/classes/component_refs.h"
#include "platform/forms/publish.h"
#include "platform/report/field_kinds.h"
#include "platform/rtl/datetime.h"

KV_REGISTER_CLASS(TQRCustomLabel) {
  c.Enum("Alignment", &TQRCustomLabel::Alignment, &TQRCustomLabel::SetAlignment, AlignmentInfo(),
         int64_t{taLeftJustify});
  c.Bool("AutoSize", &TQRCustomLabel::AutoSize, &TQRCustomLabel::SetAutoSize);
  c.Bool("AutoStretch", &TQRCustomLabel::AutoStretch, &TQRCustomLabel::SetAutoStretch, false);
  c.Bool("Transparent", &TQRCustomLabel::Transparent, &TQRCustomLabel::SetTransparent, false);
  c.Bool("WordWrap", &TQRCustomLabel::WordWrap, &TQRCustomLabel::SetWordWrap);
  c.Event("OnPrint", &TQRCustomLabel::OnPrint, "TQRLabelOnPrintEvent");
}

KV_REGISTER_CLASS(TQRLabel) {
  c.Str("Caption", [](TQRLabel* l) { return l->Caption(); }, [](TQRLabel* l, const AnsiString& s) { l->SetCaption(s); });
}

KV_REGISTER_CLASS(TQRDBText) {
  c.Ref<TDataSet>("DataSet", &TQRDBText::DataSet, &TQRDBText::SetDataSet);
  c.Str("DataField", &TQRDBText::DataField, &TQRDBText::SetDataField);
  c.Str("Mask", &TQRDBText::Mask, &TQRDBText::SetMask);
}

KV_REGISTER_CLASS(TQRDBIDText) {
  c.Strings("Items", [](TQRDBIDText* t) { return t->Items(); });
}

KV_REGISTER_CLASS(TQRExpr) {
  c.Str("Expression", &TQRExpr::Expression, &TQRExpr::SetExpression);
  c.Str("Mask", &TQRExpr::Mask, &TQRExpr::SetMask);
  c.Bool("ResetAfterPrint", &TQRExpr::ResetAfterPrint, &TQRExpr::SetResetAfterPrint, false);
}

KV_REGISTER_CLASS(TQRSysData) {
  c.Enum("Data", &TQRSysData::Data, &TQRSysData::SetData, report::SysDataInfo(), int64_t{qrsTime});
  c.Str("Text", [](TQRSysData* d) { return d->Text(); }, [](TQRSysData* d, const AnsiString& s) { d->SetText(s); });
}

KV_REGISTER_CLASS(TQRMemo) {
  c.Strings("Lines", [](TQRMemo* m) { return m->Lines(); });
}

// Text layout -----------------------------------------------------------

int TQRCustomLabel::PrintHeight(TQRPrintContext& ctx) {
  AnsiString value = PrintText(ctx.Report);
  // Fired before breaking and measuring, so the lines and widths belong to the text as the handler
  // leaves it.
  OnPrint.Fire(this, value);
  const TFontData& font = PrintFont();
  // One height serves all lines, and the minimum of 1 keeps line positions advancing.
  lineHeight_ = std::max(1, ::TextHeight(font, "W"));
  // An empty text has no lines at all, so an autosized control gets a print width of 0.
  if (value.empty()) lines_.clear();
  else if (wordWrap_ && !autoSize_) lines_ = BreakTextLines(font, value, Width(), tfWordBreak);
  else lines_ = BreakTextLines(font, value, 0, tfLeft);
  lineWidths_.clear();
  for (const AnsiString& line : lines_) lineWidths_.push_back(::TextWidth(font, line));
  printWidth_ = Width();
  if (autoSize_) printWidth_ = lines_.empty() ? 0 : *std::max_element(lineWidths_.begin(), lineWidths_.end());
  // With three lines of 16 and a Height of 20, the result is 48 when stretching and 20 otherwise.
  int needed = static_cast<int>(lines_.size()) * lineHeight_;
  return autoStretch_ ? std::max(Height(), needed) : Height();
}

void TQRCustomLabel::Print(TQRPrintContext& ctx, int bandLeft, int bandTop) {
  TCanvas& canvas = ctx.Canvas;
  const TFontData& font = PrintFont();
  int x0 = bandLeft + Left();
  int y0 = bandTop + Top();
  int left = x0;
  if (autoSize_) {
    // An autosized box keeps the control's right edge or centre: with x0 = 10, Width 100 and a
    // text 60 wide, it starts at 50 or at 30.
    if (alignment_ == taRightJustify) left = x0 + Width() - printWidth_;
    else if (alignment_ == taCenter) left = x0 + (Width() - printWidth_) / 2;
  }
  int needed = static_cast<int>(lines_.size()) * lineHeight_;
  int height = autoStretch_ ? std::max(Height(), needed) : Height();
  TRect box = Bounds(left, y0, printWidth_, height);
  PaintBackground(canvas, box, transparent_);
  canvas.Font().Assign(font);
  // A clear brush keeps TextOut from filling behind the letters over the background just painted.
  canvas.Brush().SetStyle(bsClear);
  // A text is cut at its control's left and right edges, not at its height
  // (fonts are taller here than the layouts were designed with).
  constexpr int kFar = 1 << 20;
  std::optional<TQRClip> clip;
  // An autosized box is as wide as its longest line and needs no clip. The optional keeps the clip
  // in force until the method returns.
  if (!autoSize_) clip.emplace(canvas, Rect(box.Left, -kFar, box.Right, kFar));
  for (size_t i = 0; i < lines_.size(); ++i) {
    int y = y0 + static_cast<int>(i) * lineHeight_;
    // Only a line's top is tested: with Height 20 and lines of 16, the lines at 0 and 16 are drawn
    // and the one at 32 is not.
    if (!autoStretch_ && y >= box.Bottom) break;  // lines below a control that does not stretch
    int w = lineWidths_[i];
    // Each line is aligned by its own width. A right-aligned line wider than the box starts left
    // of it, so its beginning is what gets cut.
    int x = alignment_ == taRightJustify ? left + printWidth_ - w
            : alignment_ == taCenter     ? left + (printWidth_ - w) / 2
                                         : left;
    canvas.TextOut(x, y, lines_[i]);
  }
}

// Data texts --------------------------------------------------------------

TQRDBText::TQRDBText(TComponent* owner) : TQRCustomLabel(owner) { SetDefaults(false, false); }

TQRDBText::~TQRDBText() = default;

void TQRDBText::SetDataSet(TDataSet* ds) { SetComponentRef(this, dataSet_, ds); }

void TQRDBText::Notification(TComponent* c, TOperation op) {
  TQRCustomLabel::Notification(c, op);
  // A dataset being destroyed must be let go here, since FieldText would otherwise read through a
  // dangling pointer.
  if (op == TOperation::opRemove) ForgetComponentRef(dataSet_, c);
}

AnsiString TQRDBText::FieldText() const {
  // A missing or closed dataset, like an unknown field below, prints as blank instead of raising.
  if (!dataSet_ || !dataSet_->Active() || dataField_.empty()) return {};
  TField* f = dataSet_->FindField(dataField_);
  if (!f) return {};
  // A null has no number or date to format, so it bypasses the mask.
  if (mask_.empty() || f->IsNull()) return f->DisplayText();
  switch (report::FieldKindOf(f->DataType())) {
    case TQRFieldKind::Number: return report::FormatNumberMask(mask_, f->AsFloat());
    case TQRFieldKind::Date: return rtl::FormatDateTime(mask_, f->AsDateTime(), os::RegionalSettings());
    default: return f->DisplayText();
  }
}

AnsiString TQRDBText::PrintText(TQuickRep&) { return FieldText(); }

AnsiString TQRDBIDText::PrintText(TQuickRep&) {
  AnsiString code = FieldText();
  if (items_.Count() == 0) return code;
  AnsiString key = rtl::Trim(code);
  for (int i = 0; i < items_.Count(); ++i)
    if (rtl::SameText(rtl::Trim(items_.Names(i)), key)) return items_.ValueFromIndex(i);
  return code;
}

// Expressions --------------------------------------------------------------

void TQRExpr::EnsurePrepared(TQuickRep& report) {
  // Aggregate totals live in the parsed tree, so it is kept from print to print while the
  // expression is unchanged.
  if (evaluator_.Prepared() && evaluator_.Expression() == expression_) return;
  evaluator_.SetDataSets(report.AllDataSets());
  evaluator_.SetContext(&report.EvaluationContext());
  evaluator_.Prepare(expression_);
}

void TQRExpr::BeginPrint(TQuickRep& report) {
  // Dropping the old tree forces a new Prepare with this report's datasets and context, even if
  // the expression is the same.
  evaluator_.Unprepare();
  if (rtl::Trim(expression_).empty()) return;
  EnsurePrepared(report);
  evaluator_.ResetAggregates();
}

void TQRExpr::DetailPrinted() {
  if (evaluator_.Prepared() && evaluator_.HasAggregates()) evaluator_.UpdateAggregates();
}

AnsiString TQRExpr::PrintText(TQuickRep& report) {
  // A blank expression prints nothing; the parser would raise an error for it.
  if (rtl::Trim(expression_).empty()) return {};
  EnsurePrepared(report);
  TQREvResult v = evaluator_.Value();
  if (!mask_.empty() && v.IsNumber()) return report::FormatNumberMask(mask_, v.AsNumber());
  return v.AsString();
}

void TQRExpr::Print(TQRPrintContext& ctx, int bandLeft, int bandTop) {
  TQRCustomLabel::Print(ctx, bandLeft, bandTop);
  // The value was already fetched in PrintHeight, so resetting here affects only the rows that
  // follow.
  if (resetAfterPrint_) evaluator_.ResetAggregates();
}

// System data and memos --------------------------------------------------

AnsiString TQRSysData::PrintText(TQuickRep& report) {
  const TFormatSettings& fs = os::RegionalSettings();
  AnsiString prefix = Text();
  switch (data_) {
    // "tt" is the long time format, "ddddd" the short date format, and "c" a date followed by a
    // time, all taken from the regional settings.
    case qrsTime: return prefix + rtl::FormatDateTime("tt", rtl::Now(), fs);
    case qrsDate: return prefix + rtl::FormatDateTime("ddddd", rtl::Date(), fs);
    case qrsDateTime: return prefix + rtl::FormatDateTime("c", rtl::Now(), fs);
    case qrsPageNumber: return prefix + rtl::IntToStr(report.PageNumber());
    case qrsReportTitle: return prefix + report.ReportTitle();
    case qrsDetailCount: return prefix + rtl::IntToStr(report.RecordCount());
    case qrsDetailNo: return prefix + rtl::IntToStr(report.RecordNumber());
  }
  return prefix;
}

AnsiString TQRMemo::PrintText(TQuickRep&) {
  AnsiString text;
  for (int i = 0; i < lines_.Count(); ++i) {
    // Breaks go only between lines, so "a" and "b" give one break and no empty line at the end.
    if (i) text += "\r\n";
    text += lines_[i];
  }
  return text;
}
