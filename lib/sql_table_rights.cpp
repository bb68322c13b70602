/*
 * Rewrites conditions on tables so that they fit the aliases of a FROM text. BuildJoinNullWhere
 * finds each written table name, lets FindTableAlias read the alias from the text behind it, and
 * swaps the column prefix with ReplaceAllText. All entries share one FROM text that is cut after
 * each hit, so they must be listed in the order their tables appear there.
 */
#include "lib/sql_table_rights.h"

#include <cctype>

#include "lib/string_helpers.h"
#include "lib/variant_text.h"

namespace {

// Splits s at its first blank: the text before it, and the trimmed rest.
void SplitFirstWord(const AnsiString& s, AnsiString& word, AnsiString& rest) {
  size_t blank = s.find(' ');
  word = s.substr(0, blank);
  rest = blank == AnsiString::npos ? AnsiString() : rtl::Trim(s.substr(blank + 1));
}

AnsiString FirstWord(const AnsiString& s) { return s.substr(0, s.find(' ')); }

// A word after which no alias can stand (upper-cased).
bool EndsAliasSearch(const AnsiString& upper) {
  // The last test matches a prefix, so "WITH(NOLOCK)" counts too.
  return upper.empty() || upper == "LEFT" || upper == "RIGHT" || upper == "INNER" || upper == "WHERE" ||
         upper == "ON" || upper.rfind("WITH", 0) == 0;
}

// A character that continues a table name.
bool IsNameChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up count as part of a name, so a name is not cut off inside non-ASCII text.
  return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

// The first place where `name` stands in text as a whole name.
size_t FindWholeName(const AnsiString& text, const AnsiString& name) {
  for (size_t hit = text.find(name); hit != AnsiString::npos; hit = text.find(name, hit + 1)) {
    size_t end = hit + name.size();
    bool startsName = hit == 0 || !IsNameChar(text[hit - 1]);
    bool endsName = end == text.size() || !IsNameChar(text[end]);
    if (startsName && endsName) return hit;
  }
  return AnsiString::npos;
}

AnsiString TablePrefix(const AnsiString& from, const AnsiString& dbName) {
  if (from.find("$$") != AnsiString::npos) return "$$";
  // A database name that already ends in ".." is not given the dots twice: DB and DB.. both give
  // "DB..".
  if (dbName.size() >= 2 && dbName.compare(dbName.size() - 2, 2, "..") == 0) return dbName;
  return dbName + "..";
}

}  // namespace

AnsiString FindTableAlias(const AnsiString& Table, const AnsiString& Rest) {
  AnsiString word, rest;
  SplitFirstWord(rtl::Trim(Rest), word, rest);
  AnsiString upper = rtl::UpperCase(word);
  // An alias after AS keeps its case, while one without AS is returned upper-cased.
  if (upper == "AS" && !rest.empty()) return rtl::Trim(FirstWord(rest));
  if (EndsAliasSearch(upper)) return Table;
  // In "A LEFT JOIN" the second word is a keyword, so A is the alias. In "A, B" the second word is
  // B, so the first is not taken as one.
  if (EndsAliasSearch(rtl::UpperCase(FirstWord(rest)))) return upper;
  return Table;
}

AnsiString BuildJoinNullWhere(const Variant& Conditions, const AnsiString& Prefix,
                              const AnsiString& FromText, const AnsiString& Exclude) {
  const Variant& list = Conditions.Deref();
  if (!list.IsArray() || list.DimCount() != 1) return {};
  // Line breaks become blanks because the alias search splits words only at blanks.
  AnsiString from = rtl::Trim(rtl::StringReplace(FromText, "\r\n", " "));
  AnsiString prefix = TablePrefix(from, Prefix);
  // The outer semicolons let the first and last names match as whole names too.
  AnsiString excluded = ";" + Exclude + ";";
  int count = rtl::StrToIntDef(VarElementText(list, 0), 0);
  AnsiString result;
  for (int i = 1; i <= count && i <= list.HighBound(); ++i) {
    AnsiString entry = VarElementText(list, i);
    size_t blank = entry.find(' ');
    AnsiString table = entry.substr(0, blank);
    if (table.empty()) continue;  // no table to apply it to
    AnsiString condition = " ( " + (blank == AnsiString::npos ? AnsiString() : entry.substr(blank + 1)) + " ) ";
    AnsiString written = prefix + table;
    AnsiString key = table.size() > 2 ? table.substr(table.size() - 2) : table;
    for (size_t hit = FindWholeName(from, written); hit != AnsiString::npos;
         hit = FindWholeName(from, written)) {
      // Cutting through the name leaves the alias at the front for FindTableAlias and also moves
      // the loop on to the next occurrence.
      from.erase(0, hit + written.size());
      AnsiString alias = FindTableAlias(table, from);
      if (excluded.find(";" + rtl::UpperCase(alias) + ";") != AnsiString::npos) continue;
      // For table FXMT with alias A, the condition FXMT.MT002=1 gives "(( A.MT002=1 ) or (A.MT001
      // is null)) and ".
      result += "(" + ReplaceAllText(condition, table + ".", alias + ".", true) + " or " + "(" + alias + "." +
                key + "001 is null)" + ") and ";
    }
  }
  // Removes the five characters of the last " and ".
  if (!result.empty()) result.erase(result.size() - 5);
  return result;
}
