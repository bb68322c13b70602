// The sign-off lines of one voucher, read from the run's answer of the
// application server (TfrmVRFormat::SignOffAnswerXml or SignOffAnswer).
#pragma once

#include <array>
#include <vector>

#include "platform/rtl/strings.h"

class TfrmVRFormat;

// The alert logs of the workflow sign-off (daily).
inline constexpr const char* kWebserviceLog = "XNWebservice";
inline constexpr const char* kReturnValueLog = "Sanctra_ReturnValue";

struct TSignOffLines {
  bool found = false;  // the answer had sign-off data for the voucher
  std::array<AnsiString, 3> lines;
};

// The web service's FormSet answer: line 1 the column heads, line 2 the
// records of the voucher's Form element (each ending in CR LF), the head of
// the final result and the final result; found also when the answer has no
// Form element for the voucher. An answer that does not read (no XML, an
// expression the document refuses) is logged to "XNWebservice" and gives
// nothing. Keys: at least two.
TSignOffLines ReadXmlSignOff(TfrmVRFormat& Form, const std::vector<AnsiString>& Keys);

// The array answer [N, form entries...]: the tables of the entries whose keys
// are the voucher's, record by record: title, name and sign-off time, each
// right-aligned in 14 bytes in front of the lines so far. Records with a
// missing field, and tables that are no tables of thirteen columns (skipped),
// are logged to "Sanctra_ReturnValue". Keys: at least two.
TSignOffLines ReadArraySignOff(TfrmVRFormat& Form, const std::vector<AnsiString>& Keys);

// The sign-off lines' texts from the server, converted from the database's
// code page for display.
AnsiString SignOffServerText(TfrmVRFormat& Form, const AnsiString& Text);
