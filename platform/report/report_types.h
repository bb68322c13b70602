// The value types of the banded report library: paper sizes and units in
// their ordinal order (the option form and the preview index their name lists
// by these ordinals), page styles, band kinds, system data, shapes, frames
// and text alignment. Each enumeration has its identifier table for
// published properties and form text.
#pragma once

#include <cstdint>

#include "platform/classes/typeinfo.h"
#include "platform/forms/controls.h"  // TAlignment of labels and data texts
#include "platform/rtl/exceptions.h"

// The 28 paper sizes, in the library's order.
enum TQRPaperSize : uint8_t {
  Default, Letter, LetterSmall, Tabloid, Ledger, Legal, Statement, Executive, A3, A4, A4Small, A5, B4, B5,
  Folio, Quarto, qr10X14, qr11X17, Note, Env9, Env10, Env11, Env12, Env14, CSheet, DSheet, ESheet, Custom
};
constexpr int kQRPaperSizeCount = 28;

// The 5 units that page measures are given in, in the library's order.
enum TQRUnit : uint8_t { MM, Inches, Pixels, Characters, Native };
constexpr int kQRUnitCount = 5;

enum TPrinterOrientation : uint8_t { poPortrait, poLandscape };

// How report pages map onto sheets of paper: qrNone is the plain banded
// report; qrFullPage gives each voucher page a sheet of its own; qrHalfPage
// puts two voucher pages on one sheet, the odd one in the upper half.
enum TQRPageStyle : uint8_t { qrNone, qrFullPage, qrHalfPage };

enum TQRBandType : uint8_t {
  rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter, rbColumnHeader,
  rbChild, rbSubDetail
};

// What a TQRSysData prints.
enum TQRSysDataType : uint8_t {
  qrsTime, qrsDate, qrsDateTime, qrsPageNumber, qrsReportTitle, qrsDetailCount, qrsDetailNo
};

enum TQRShapeType : uint8_t {
  qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft
};

// Report options (a set: bit 1 << option).
enum TQuickReportOption : uint8_t { FirstPageHeader, LastPageFooter, Compression };
using TQuickReportOptions = uint32_t;
constexpr TQuickReportOptions QROption(TQuickReportOption o) { return 1u << o; }

// Where the page store stands: nothing generated yet or generation running,
// or generation complete.
enum TQRPrinterStatus : uint8_t { mpReady, mpBusy, mpFinished };

namespace report {
const TEnumInfo& PaperSizeInfo();
const TEnumInfo& UnitInfo();
const TEnumInfo& OrientationInfo();
const TEnumInfo& PageStyleInfo();
const TEnumInfo& BandTypeInfo();
const TEnumInfo& SysDataInfo();
const TEnumInfo& ShapeTypeInfo();
const TEnumInfo& ReportOptionInfo();
const TEnumInfo& FramePenStyleInfo();
}  // namespace report

// Errors of the report library: a layout or call it cannot carry out.
KV_DECLARE_EXCEPTION(EQRError, Exception);
// An expression that does not parse or cannot be evaluated; the message names the expression.
KV_DECLARE_EXCEPTION(EQRExpressionError, EQRError);
