/*
 * Keeps texts and their object pointers together in one vector, so both move as a pair through
 * every reordering. Lookups and sorting share one comparison, and a sorted list depends on it for
 * its binary search, so the order has to be rebuilt when the comparison changes. Edits of the
 * texts finish by calling the change handler, after the items are updated. The object pointers are
 * stored but never deleted here, so their owner must keep them alive while the list is used.
 */
#include "platform/rtl/stringlist.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"

int TStringList::Compare(std::string_view a, std::string_view b) const {
  if (caseSensitive_) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return rtl::CompareText(a, b);
}

void TStringList::CheckIndex(int i) const {
  if (i < 0 || i >= Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
}

void TStringList::Changed() {
  if (OnChange) OnChange();
}

const AnsiString& TStringList::Get(int i) const {
  CheckIndex(i);
  return items_[i].text;
}

void TStringList::Put(int i, const AnsiString& s) {
  CheckIndex(i);
  // Writing at a chosen position could break the order that Find relies on.
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  items_[i].text = s;
  Changed();
}

TObject* TStringList::Objects(int i) const {
  CheckIndex(i);
  return items_[i].object;
}

// Changes only the pointer, so the order is unaffected and OnChange is not called.
void TStringList::PutObject(int i, TObject* o) {
  CheckIndex(i);
  items_[i].object = o;
}

// Returns the position of the new item, or of the existing one when a duplicate is ignored; in
// that case o is dropped and the old object stays. The duplicate setting counts only while the
// list is sorted. An unsorted list appends.
int TStringList::AddObject(const AnsiString& s, TObject* o) {
  int index = Count();
  if (sorted_) {
    if (Find(s, index)) {
      if (duplicates_ == TDuplicates::dupIgnore) return index;
      if (duplicates_ == TDuplicates::dupError) throw EListError("String list does not allow duplicates");
    }
  }
  items_.insert(items_.begin() + index, Item{s, o});
  Changed();
  return index;
}

void TStringList::Insert(int i, const AnsiString& s, TObject* o) {
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  // An index equal to Count() is allowed here, unlike in CheckIndex, and appends.
  if (i < 0 || i > Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
  items_.insert(items_.begin() + i, Item{s, o});
  Changed();
}

void TStringList::Delete(int i) {
  CheckIndex(i);
  items_.erase(items_.begin() + i);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TStringList::Exchange(int a, int b) {
  CheckIndex(a);
  CheckIndex(b);
  std::swap(items_[a], items_[b]);
  Changed();
}

void TStringList::Move(int from, int to) {
  CheckIndex(from);
  CheckIndex(to);
  // The item is copied before the erase, and the target counts positions after the removal: moving
  // 0 to 2 in a, b, c gives b, c, a.
  Item it = items_[from];
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, it);
  Changed();
}

// Copies the settings along with the items, but leaves this list's own OnChange in place. Object
// pointers are shared with the other list afterwards.
void TStringList::Assign(const TStringList& other) {
  items_ = other.items_;
  sorted_ = other.sorted_;
  caseSensitive_ = other.caseSensitive_;
  duplicates_ = other.duplicates_;
  Delimiter = other.Delimiter;
  QuoteChar = other.QuoteChar;
  NameValueSeparator = other.NameValueSeparator;
  StrictDelimiter = other.StrictDelimiter;
  Changed();
}

int TStringList::IndexOf(const AnsiString& s) const {
  if (sorted_) {
    int i;
    return Find(s, i) ? i : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Compare(items_[i].text, s) == 0) return i;
  return -1;
}

// Scans from the start even on a sorted list, because the order is that of whole lines and not of
// names. Lines without the separator are skipped, and the first match wins.
int TStringList::IndexOfName(const AnsiString& name) const {
  for (int i = 0; i < Count(); ++i) {
    const auto& t = items_[i].text;
    size_t p = t.find(NameValueSeparator);
    if (p != AnsiString::npos && Compare(std::string_view(t).substr(0, p), name) == 0) return i;
  }
  return -1;
}

int TStringList::IndexOfObject(const TObject* o) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i].object == o) return i;
  return -1;
}

// Binary search, valid only when the items are in the order given by Compare. Without a match,
// index is where s has to be inserted.
bool TStringList::Find(const AnsiString& s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = Compare(items_[mid].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // Where duplicates are accepted the search goes on to the left and ends at the first equal
        // item: for "b" in a, b, b, c the index is 1. Otherwise setting lo above hi ends the loop
        // at this match.
        if (duplicates_ != TDuplicates::dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

AnsiString TStringList::Names(int i) const {
  const auto& t = Get(i);
  size_t p = t.find(NameValueSeparator);
  return p == AnsiString::npos ? AnsiString() : t.substr(0, p);
}

AnsiString TStringList::ValueFromIndex(int i) const {
  const auto& t = Get(i);
  size_t p = t.find(NameValueSeparator);
  // Only the first separator splits the line, so "a=b=c" has the name "a" and the value "b=c".
  return p == AnsiString::npos ? AnsiString() : t.substr(p + 1);
}

// A missing name and a line with nothing after the separator both give an empty text; IndexOfName
// tells them apart.
AnsiString TStringList::Values(const AnsiString& name) const {
  int i = IndexOfName(name);
  return i < 0 ? AnsiString() : ValueFromIndex(i);
}

void TStringList::SetValue(const AnsiString& name, const AnsiString& value) {
  int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  AnsiString line = name + NameValueSeparator + value;
  if (i < 0) {
    Add(line);
  } else {
    // Written straight to the item because Put refuses a sorted list. The attached object is kept.
    items_[i].text = line;
    Changed();
  }
}

AnsiString TStringList::Text() const {
  AnsiString r;
  for (const auto& it : items_) {
    r += it.text;
    r += "\r\n";
  }
  return r;
}

void TStringList::SetText(std::string_view text) {
  items_.clear();
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    while (j < text.size() && text[j] != '\r' && text[j] != '\n') ++j;
    items_.push_back(Item{AnsiString(text.substr(i, j - i)), nullptr});
    // Taking an optional CR and then an optional LF makes a CR LF pair count as one break. An
    // empty line still gives an item, while a break at the very end adds none.
    if (j < text.size() && text[j] == '\r') ++j;
    if (j < text.size() && text[j] == '\n') ++j;
    i = j;
  }
  if (sorted_) Sort();
  Changed();
}

AnsiString TStringList::Joined(char delim, char quote) const {
  // A single empty item would otherwise look the same as an empty list; the pair of quotes lets
  // Split restore it.
  if (items_.size() == 1 && items_[0].text.empty()) return AnsiString(2, quote);
  AnsiString r;
  for (size_t k = 0; k < items_.size(); ++k) {
    if (k) r += delim;
    const auto& s = items_[k].text;
    bool needQuote = false;
    for (char c : s)
      if (static_cast<unsigned char>(c) <= ' ' || c == delim || c == quote) needQuote = true;
    // In strict mode blanks do not separate items, so this replaces the result above and quotes
    // only for the delimiter or the quote character.
    if (StrictDelimiter) needQuote = s.find(delim) != AnsiString::npos || s.find(quote) != AnsiString::npos;
    if (!needQuote) {
      r += s;
      continue;
    }
    r += quote;
    for (char c : s) {
      r += c;
      if (c == quote) r += quote;
    }
    r += quote;
  }
  return r;
}

// Reads items until the text ends. Outside strict mode blanks around items are dropped and also
// separate them, so "a, b c" gives three items. A doubled quote inside quotes stands for one, an
// unclosed quote runs to the end of the text, and characters after a closing quote join the same
// item. All attached objects are lost.
void TStringList::Split(std::string_view text, char delim, char quote, bool strict) {
  items_.clear();
  size_t i = 0;
  auto isSep = [&](char c) { return c == delim || (!strict && static_cast<unsigned char>(c) <= ' '); };
  if (!strict)
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  while (i < text.size()) {
    AnsiString item;
    if (text[i] == quote) {
      ++i;
      while (i < text.size()) {
        if (text[i] == quote) {
          if (i + 1 < text.size() && text[i + 1] == quote) {
            item += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      while (i < text.size() && !isSep(text[i])) item += text[i++];
    } else {
      while (i < text.size() && !isSep(text[i])) item += text[i++];
    }
    items_.push_back(Item{item, nullptr});
    if (!strict)
      while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    if (i < text.size() && text[i] == delim) {
      ++i;
      if (!strict)
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
      // A delimiter at the end announces one more, empty item: "a," gives "a" and "".
      if (i == text.size()) items_.push_back(Item{});
    }
  }
  if (sorted_) Sort();
  Changed();
}

AnsiString TStringList::CommaText() const { return Joined(',', '"'); }
void TStringList::SetCommaText(std::string_view text) { Split(text, ',', '"', false); }
AnsiString TStringList::DelimitedText() const { return Joined(Delimiter, QuoteChar); }
void TStringList::SetDelimitedText(std::string_view text) { Split(text, Delimiter, QuoteChar, StrictDelimiter); }

void TStringList::SetSorted(bool s) {
  if (s && !sorted_) {
    // Set before sorting so that the OnChange call made by Sort already sees a sorted list.
    // Turning the flag off leaves the items where they are.
    sorted_ = true;
    Sort();
  }
  sorted_ = s;
}

// Equal texts keep their relative order. Calling this directly does not set the sorted flag, so
// later additions are still appended.
void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
  Changed();
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
  // Insertion sort through indices keeps the comparator's view of the list.
  for (int i = 1; i < Count(); ++i)
    for (int j = i; j > 0 && compare(*this, j - 1, j) > 0; --j) std::swap(items_[j - 1], items_[j]);
  Changed();
}

void TStringList::SetCaseSensitive(bool c) {
  caseSensitive_ = c;
  // The old order may not fit the new comparison, and Find would then miss items.
  if (sorted_) Sort();
}
