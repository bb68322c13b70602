// TStringList: the runtime's list of texts with attached objects, optional
// sorting, name=value access and comma text. Comparison ignores ASCII case
// unless CaseSensitive is set.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/strings.h"

class TObject;

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
 public:
  TStringList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  const AnsiString& operator[](int i) const { return Get(i); }
  const AnsiString& Get(int i) const;
  void Put(int i, const AnsiString& s);
  TObject* Objects(int i) const;
  void PutObject(int i, TObject* o);

  int Add(const AnsiString& s) { return AddObject(s, nullptr); }
  int AddObject(const AnsiString& s, TObject* o);
  void Insert(int i, const AnsiString& s, TObject* o = nullptr);
  void Delete(int i);
  void Clear();
  void Exchange(int a, int b);
  void Move(int from, int to);
  void Assign(const TStringList& other);

  int IndexOf(const AnsiString& s) const;
  int IndexOfName(const AnsiString& name) const;
  int IndexOfObject(const TObject* o) const;
  // Sorted lists only: true when found; index is the place either way.
  bool Find(const AnsiString& s, int& index) const;

  // name=value lines.
  AnsiString Names(int i) const;
  AnsiString ValueFromIndex(int i) const;
  AnsiString Values(const AnsiString& name) const;
  void SetValue(const AnsiString& name, const AnsiString& value);  // empty value removes the line

  // Lines joined with CR LF (a final line break after the last), and split on CR, LF or CR LF.
  AnsiString Text() const;
  void SetText(std::string_view text);
  // Items separated by commas, quoted with '"' where they hold blanks, commas or quotes.
  AnsiString CommaText() const;
  void SetCommaText(std::string_view text);
  AnsiString DelimitedText() const;
  void SetDelimitedText(std::string_view text);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool s);
  void Sort();
  void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool c);

  char Delimiter = ',';
  char QuoteChar = '"';
  char NameValueSeparator = '=';
  bool StrictDelimiter = false;

  std::function<void()> OnChange;

 private:
  struct Item {
    AnsiString text;
    TObject* object = nullptr;
  };
  int Compare(std::string_view a, std::string_view b) const;
  void CheckIndex(int i) const;
  void Changed();
  AnsiString Joined(char delim, char quote) const;
  void Split(std::string_view text, char delim, char quote, bool strict);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};
