// The workflow sign-off request: one FormSet text naming every voucher
// document of a report run, in data order.
//
//   "<FormSet> "
//   per voucher: " <Form vlProgramID='' " " vlFormType='" key 1 "' "
//                " vlSheetNo ='" key 2 "' " parameters "/> " CR LF
//   "</FormSet> "
//
// The parameters are " vlParameter3='" key 3 "' " and " vlParameter4='" key 4
// "' ", each empty ('') where the voucher has no such key. Keys are escaped
// as XML text, so a quote, "<" or "&" in a key stays inside its attribute.
#pragma once

#include <vector>

#include "platform/rtl/strings.h"

// The Form element of one voucher: its first two keys and, where it has them,
// keys 3 and 4 (further keys are not sent).
AnsiString SignOffFormElement(const std::vector<AnsiString>& Keys);

// The request for the keys of the rows in data order: a Form element for the
// last row of each voucher (the row whose keys differ from the next row's, or
// the last row) whose keys 1 and 2 are not empty.
AnsiString BuildSignOffRequest(const std::vector<std::vector<AnsiString>>& Rows);
