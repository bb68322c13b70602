/*
 * Supplies the name tables that pair enumeration values with their identifiers by position. Each
 * accessor builds its table on the first call and returns the same object afterwards, so it is
 * ready whatever order static objects elsewhere are initialised in. A value added to an
 * enumeration needs its name at the same place here, or the names after it shift.
 */
#include "platform/report/report_types.h"

namespace report {

// Letter is entry 1, A4 entry 9 and Custom entry 27, one below kQRPaperSizeCount.
const TEnumInfo& PaperSizeInfo() {
  static const TEnumInfo info{
      "TQRPaperSize",
      {"Default", "Letter", "LetterSmall", "Tabloid", "Ledger", "Legal", "Statement", "Executive", "A3", "A4",
       "A4Small", "A5", "B4", "B5", "Folio", "Quarto", "qr10X14", "qr11X17", "Note", "Env9", "Env10", "Env11",
       "Env12", "Env14", "CSheet", "DSheet", "ESheet", "Custom"}};
  return info;
}

const TEnumInfo& UnitInfo() {
  static const TEnumInfo info{"TQRUnit", {"MM", "Inches", "Pixels", "Characters", "Native"}};
  return info;
}

const TEnumInfo& OrientationInfo() {
  static const TEnumInfo info{"TPrinterOrientation", {"poPortrait", "poLandscape"}};
  return info;
}

const TEnumInfo& PageStyleInfo() {
  static const TEnumInfo info{"TQRPageStyle", {"qrNone", "qrFullPage", "qrHalfPage"}};
  return info;
}

const TEnumInfo& BandTypeInfo() {
  static const TEnumInfo info{"TQRBandType",
                              {"rbTitle", "rbPageHeader", "rbDetail", "rbPageFooter", "rbSummary",
                               "rbGroupHeader", "rbGroupFooter", "rbColumnHeader", "rbChild", "rbSubDetail"}};
  return info;
}

const TEnumInfo& SysDataInfo() {
  static const TEnumInfo info{"TQRSysDataType",
                              {"qrsTime", "qrsDate", "qrsDateTime", "qrsPageNumber", "qrsReportTitle",
                               "qrsDetailCount", "qrsDetailNo"}};
  return info;
}

const TEnumInfo& ShapeTypeInfo() {
  static const TEnumInfo info{"TQRShapeType", {"qrsRectangle", "qrsCircle", "qrsVertLine", "qrsHorLine",
                                               "qrsTopAndBottom", "qrsRightAndLeft"}};
  return info;
}

// Positions here are bit numbers, not masks: LastPageFooter is entry 1, and QROption turns it into
// 2.
const TEnumInfo& ReportOptionInfo() {
  static const TEnumInfo info{"TQuickReportOption", {"FirstPageHeader", "LastPageFooter", "Compression"}};
  return info;
}

// TPenStyle is not declared in this library's types header; the order must follow its own
// declaration.
const TEnumInfo& FramePenStyleInfo() {
  static const TEnumInfo info{
      "TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};
  return info;
}

}  // namespace report
