/*
 * Turns a query result into a typed data packet in two passes. The first settles the kind and size
 * of each column from its declared type, or from its values when the declaration says nothing. The
 * second converts the values row by row, and so needs the kinds of all columns beforehand. A value
 * that does not fit its column's kind stops the whole packet with an error.
 */
#include "peers/appserver/packet_builder.h"

#include <algorithm>

namespace tallyqs {
namespace {

bool Has(const AnsiString& upper, const char* word) { return upper.find(word) != AnsiString::npos; }

// The numbers inside "(p)" or "(p,s)"; -1 when absent.
void Precision(const AnsiString& t, int& p, int& s) {
  // "DECIMAL(12, 2)" gives p = 12 and s = 2, "VARCHAR(20)" gives p = 20 and s = -1, and "TEXT"
  // leaves both at -1. Without a closing bracket the rest of the text is read.
  p = s = -1;
  size_t open = t.find('(');
  if (open == AnsiString::npos) return;
  size_t close = t.find(')', open);
  AnsiString inside = t.substr(open + 1, close == AnsiString::npos ? AnsiString::npos : close - open - 1);
  size_t comma = inside.find(',');
  // Without a comma, npos as the length takes the whole inside text as p.
  p = rtl::StrToIntDef(rtl::Trim(inside.substr(0, comma)), -1);
  if (comma != AnsiString::npos) s = rtl::StrToIntDef(rtl::Trim(inside.substr(comma + 1)), -1);
}

}  // namespace

TDeclaredField FieldFromDeclaredType(const AnsiString& declared) {
  // The tests below search for upper-case words, so the text must be converted first.
  AnsiString t = rtl::UpperCase(rtl::Trim(declared));
  if (t.empty()) return {};
  int p, s;
  Precision(t, p, s);
  // The words match anywhere and the first match decides: NVARCHAR counts as CHAR and BIGINT as
  // INT. BIT is compared as a whole word.
  if (Has(t, "CHAR")) return {true, TPacketFieldKind::String, std::max(p, 0)};
  if (Has(t, "TEXT") || Has(t, "CLOB")) return {true, TPacketFieldKind::Memo, 0};
  if (Has(t, "BOOL") || t == "BIT") return {true, TPacketFieldKind::Boolean, 0};
  if (Has(t, "INT")) return {true, TPacketFieldKind::Integer, 0};
  if (Has(t, "MONEY") || Has(t, "CURRENCY")) return {true, TPacketFieldKind::Currency, 0};
  // Currency keeps four decimals, so only a stated scale of 0 to 4 selects it. NUMERIC(10,6)
  // becomes Float, and so does DECIMAL(10), whose scale is -1.
  if (Has(t, "DEC") || Has(t, "NUMERIC"))
    return {true, s >= 0 && s <= 4 ? TPacketFieldKind::Currency : TPacketFieldKind::Float, 0};
  if (Has(t, "REAL") || Has(t, "FLOA") || Has(t, "DOUB")) return {true, TPacketFieldKind::Float, 0};
  if (Has(t, "DATE") || Has(t, "TIME")) return {true, TPacketFieldKind::Date, 0};
  return {};
}

TDataPacket PacketFromResult(const TSqlResult& result) {
  TDataPacket packet;
  for (size_t c = 0; c < result.columns.size(); ++c) {
    TDeclaredField f = FieldFromDeclaredType(result.columns[c].declaredType);
    bool anyText = false, anyFloat = false;
    int longest = 0;
    for (const auto& row : result.rows) {
      const Variant& v = row[c];
      if (v.IsString()) {
        anyText = true;
        // The length is in bytes, so two Chinese characters in GB2312 count as 4.
        longest = std::max(longest, static_cast<int>(v.AsString().size()));
      } else if (v.BaseType() == varDouble) {
        anyFloat = true;
      }
    }
    if (!f.known) {  // an expression: its values decide
      // One text value makes the column String even among numbers, and one double among integers
      // makes it Float.
      f.kind = anyText || result.rows.empty() ? TPacketFieldKind::String
               : anyFloat                     ? TPacketFieldKind::Float
                                              : TPacketFieldKind::Integer;
      // A column holding only nulls has shown neither text nor double and would otherwise end up
      // as Integer.
      if (std::all_of(result.rows.begin(), result.rows.end(), [c](const auto& r) { return r[c].IsNull(); }))
        f.kind = TPacketFieldKind::String;
    }
    // A string field is at least as wide as its longest value (the database
    // does not hold texts to their declared width).
    if (f.kind == TPacketFieldKind::String) f.size = std::max({f.size, longest, 1});
    else f.size = 0;
    packet.fields.push_back({result.columns[c].name, f.kind, f.size});
  }
  packet.rows.reserve(result.rows.size());
  for (size_t r = 0; r < result.rows.size(); ++r) {
    std::vector<Variant> values;
    values.reserve(result.columns.size());
    for (size_t c = 0; c < result.columns.size(); ++c) {
      try {
        values.push_back(CoercePacketValue(result.rows[r][c], packet.fields[c].kind));
      } catch (const Exception& e) {
        // The row number in the message counts from 1, while r counts from 0.
        throw EDatabaseError("Column " + packet.fields[c].name + ", row " + rtl::IntToStr(int64_t(r) + 1) + ": " +
                             e.Message());
      }
    }
    packet.rows.push_back(std::move(values));
  }
  return packet;
}

}  // namespace tallyqs
