// Text controls of a band: a fixed caption, a data field (with an optional
// mask, or translated from a code through code=text items), an expression,
// a system value, and lines of text.
//
// Each one's text passes through OnPrint (Sender, var Value) right before it
// prints. The text is laid out in the control's width by Alignment; with
// WordWrap long lines break at word ends; AutoSize makes the control as wide
// as its text (anchored by Alignment); AutoStretch lets it grow downwards
// over as many lines as the text needs, and the band with it. Without
// AutoSize a text is cut at the control's left and right edges; lines that
// start below a control that does not stretch are left out.
#pragma once

#include "platform/report/evaluator.h"
#include "platform/report/printable.h"
#include "platform/rtl/stringlist.h"

using TQRLabelOnPrintEvent = Event<void(TObject* Sender, AnsiString& Value)>;

class TQRCustomLabel : public TQRPrintable {
  KV_CLASS(TQRCustomLabel, TQRPrintable)
 public:
  explicit TQRCustomLabel(TComponent* owner) : TQRPrintable(owner) {}

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a) { alignment_ = a; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on) { autoSize_ = on; }
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool on) { autoStretch_ = on; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on) { wordWrap_ = on; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }

  TQRLabelOnPrintEvent OnPrint;

  // The text the control would print now, before OnPrint.
  virtual AnsiString PrintText(TQuickRep& report) = 0;

  int PrintHeight(TQRPrintContext& ctx) override;
  void Print(TQRPrintContext& ctx, int bandLeft, int bandTop) override;

 protected:
  // Defaults differ by class (a memo wraps, a label sizes itself).
  void SetDefaults(bool autoSize, bool wordWrap) {
    autoSize_ = autoSize;
    wordWrap_ = wordWrap;
  }

 private:
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool autoStretch_ = false;
  bool wordWrap_ = true;
  bool transparent_ = false;
  // The lines laid out by PrintHeight for the Print that follows.
  std::vector<AnsiString> lines_;
  std::vector<int> lineWidths_;
  int lineHeight_ = 0;
  int printWidth_ = 0;
};

// A fixed text: the control's Caption.
class TQRLabel : public TQRCustomLabel {
  KV_CLASS(TQRLabel, TQRCustomLabel)
 public:
  explicit TQRLabel(TComponent* owner) : TQRCustomLabel(owner) {}
  AnsiString PrintText(TQuickRep&) override { return Caption(); }
};

// The display text of a field of DataSet's current row; a closed dataset, or
// a field the dataset does not have, prints as the empty text. A Mask formats
// numbers (number_mask.h) and dates (the date-time patterns); texts print as
// they are.
class TQRDBText : public TQRCustomLabel {
  KV_CLASS(TQRDBText, TQRCustomLabel)
 public:
  explicit TQRDBText(TComponent* owner);
  ~TQRDBText() override;
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* ds);
  const AnsiString& DataField() const { return dataField_; }
  void SetDataField(const AnsiString& f) { dataField_ = f; }
  const AnsiString& Mask() const { return mask_; }
  void SetMask(const AnsiString& m) { mask_ = m; }
  AnsiString PrintText(TQuickRep& report) override;

 protected:
  void Notification(TComponent* c, TOperation op) override;
  // The field's text, masked.
  AnsiString FieldText() const;

 private:
  TDataSet* dataSet_ = nullptr;
  AnsiString dataField_;
  AnsiString mask_;
};

// A data text that translates codes: Items holds lines code=text, and the
// control prints the text of the field's code (compared ignoring case and
// surrounding blanks). A code without a line, or an empty list, prints the
// field's text itself.
class TQRDBIDText : public TQRDBText {
  KV_CLASS(TQRDBIDText, TQRDBText)
 public:
  explicit TQRDBIDText(TComponent* owner) : TQRDBText(owner) {}
  TStringList* Items() { return &items_; }
  const TStringList* Items() const { return &items_; }
  AnsiString PrintText(TQuickRep& report) override;

 private:
  TStringList items_;
};

// The value of an expression (evaluator.h) on the report's datasets. Totals
// (SUM, COUNT) count the detail rows printed since the generation started, or
// since this control last printed when ResetAfterPrint is set. A Mask formats
// a number.
class TQRExpr : public TQRCustomLabel {
  KV_CLASS(TQRExpr, TQRCustomLabel)
 public:
  explicit TQRExpr(TComponent* owner) : TQRCustomLabel(owner) {}
  const AnsiString& Expression() const { return expression_; }
  void SetExpression(const AnsiString& e) { expression_ = e; }
  const AnsiString& Mask() const { return mask_; }
  void SetMask(const AnsiString& m) { mask_ = m; }
  bool ResetAfterPrint() const { return resetAfterPrint_; }
  void SetResetAfterPrint(bool on) { resetAfterPrint_ = on; }

  void BeginPrint(TQuickRep& report) override;
  void EndPrint() override { evaluator_.Unprepare(); }
  void DetailPrinted() override;
  AnsiString PrintText(TQuickRep& report) override;
  void Print(TQRPrintContext& ctx, int bandLeft, int bandTop) override;

 private:
  void EnsurePrepared(TQuickRep& report);
  AnsiString expression_;
  AnsiString mask_;
  bool resetAfterPrint_ = false;
  TQREvaluator evaluator_;
};

// A value of the running report: date, time, page number, title, the number
// of the row being printed or the dataset's row count, after the prefix Text
// (the control's text).
class TQRSysData : public TQRCustomLabel {
  KV_CLASS(TQRSysData, TQRCustomLabel)
 public:
  explicit TQRSysData(TComponent* owner) : TQRCustomLabel(owner) {}
  TQRSysDataType Data() const { return data_; }
  void SetData(TQRSysDataType d) { data_ = d; }
  AnsiString PrintText(TQuickRep& report) override;

 private:
  TQRSysDataType data_ = qrsTime;
};

// Lines of fixed text.
class TQRMemo : public TQRCustomLabel {
  KV_CLASS(TQRMemo, TQRCustomLabel)
 public:
  explicit TQRMemo(TComponent* owner) : TQRCustomLabel(owner) { SetDefaults(false, true); }
  TStringList* Lines() { return &lines_; }
  AnsiString PrintText(TQuickRep&) override;

 private:
  TStringList lines_;
};
