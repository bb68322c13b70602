// TSpinEdit: an edit for a whole number with up and down buttons.
#pragma once

#include "platform/forms/stdctrls.h"

class TSpinEdit : public TCustomEdit {
  KV_CLASS(TSpinEdit, TCustomEdit)
 public:
  explicit TSpinEdit(TComponent* owner);
  // The text as a number; MinValue when the text is no number.
  int Value() const;
  // Sets the text, kept within MinValue..MaxValue when they differ (also when the edit is left).
  void SetValue(int v);
  int MinValue() const { return minValue_; }
  void SetMinValue(int v) { minValue_ = v; }
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int v) { maxValue_ = v; }
  int Increment() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool v) { editorEnabled_ = v; }
  // A person clicked the up / down button.
  void UpClick();
  void DownClick();

 protected:
  void DefaultChar(char& key) override;
  void DefaultKeyDown(Word& key, TShiftState shift) override;
  void DoExit() override;

 private:
  int CheckValue(int v) const;
  int minValue_ = 0;
  int maxValue_ = 0;
  int increment_ = 1;
  bool editorEnabled_ = true;
};
