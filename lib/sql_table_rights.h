// The per-table data-rights conditions of the application server, rewritten
// for a FROM clause with outer joins: each condition on a table is applied
// under the table's alias and widened to let rows through where the joined
// table has no row.
#pragma once

#include "platform/rtl/variant.h"

// The alias under which Table is used, given the text Rest that follows the
// table's name in a FROM text:
//   - Rest starts with "AS" and a word: that word as written;
//   - Rest is empty or starts with LEFT, RIGHT, INNER, WHERE, ON or a word
//     beginning with WITH: Table;
//   - otherwise its first word upper-cased when the second word is empty or one
//     of those keywords ("A LEFT JOIN" gives "A"); else Table (the first word
//     was no alias, as in the comma list "A, B").
// Words are split at blanks; keywords are compared ignoring case.
AnsiString FindTableAlias(const AnsiString& Table, const AnsiString& Rest);

// Conditions is [N, "TABLE condition", ...] (tables without prefix, their
// columns written "TABLE.column"). For each occurrence of a listed table in
// FromText, in order, the part
//   "(" + "( condition )" + " or " + "(" + alias + "." + key + "001 is null)" + ")"
// with "TABLE." replaced by "alias." in the condition and key the last two
// characters of the table name; parts joined by " and "; empty when no listed
// table occurs. Tables are written with the "$$" prefix when FromText holds
// "$$", else as Prefix + ".." + table (Prefix being the database name). The
// FROM text is consumed in order: a table is looked for only after the place
// where the previous occurrence was found. A table counts where its whole name
// stands ("$$FXMT" is not found in "$$FXMTC"). Occurrences whose alias,
// upper-cased, is one of the ";"-separated names of Exclude are skipped.
AnsiString BuildJoinNullWhere(const Variant& Conditions, const AnsiString& Prefix,
                              const AnsiString& FromText, const AnsiString& Exclude);
