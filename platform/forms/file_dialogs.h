// TSaveDialog: the settings of the file-save dialog a form holds (file name,
// default extension, filter, title, initial folder).
#pragma once

#include "platform/classes/component.h"

// Holds settings only: the setters store their argument unchecked and touch no other field, so
// they can be called in any order.
class TSaveDialog : public TComponent {
  KV_CLASS(TSaveDialog, TComponent)
 public:
  explicit TSaveDialog(TComponent* owner) : TComponent(owner) {}
  const AnsiString& FileName() const { return fileName_; }
  void SetFileName(const AnsiString& s) { fileName_ = s; }
  const AnsiString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const AnsiString& s) { defaultExt_ = s; }
  // "Description|*.ext|..." pairs.
  const AnsiString& Filter() const { return filter_; }
  void SetFilter(const AnsiString& s) { filter_ = s; }
  int FilterIndex() const { return filterIndex_; }
  // The value is kept as given, so it can be set before the filter it refers to.
  void SetFilterIndex(int v) { filterIndex_ = v; }
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& s) { title_ = s; }
  const AnsiString& InitialDir() const { return initialDir_; }
  void SetInitialDir(const AnsiString& s) { initialDir_ = s; }

 private:
  AnsiString fileName_;
  AnsiString defaultExt_;
  AnsiString filter_;
  // Starts at 1, the same value the class table passes for FilterIndex; change both together.
  int filterIndex_ = 1;
  AnsiString title_;
  AnsiString initialDir_;
};
