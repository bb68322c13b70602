#include "platform/report/page_measures.h"

#include <cmath>

namespace report {
namespace {

struct PaperEntry {
  double width;   // millimetres, portrait
  double length;
};

// By ordinal of TQRPaperSize; Custom has no entry of its own.
constexpr PaperEntry kPapers[kQRPaperSizeCount - 1] = {
    {210.0, 297.0},    // Default (A4)
    {215.9, 279.4},    // Letter
    {215.9, 279.4},    // LetterSmall
    {279.4, 431.8},    // Tabloid
    {431.8, 279.4},    // Ledger
    {215.9, 355.6},    // Legal
    {139.7, 215.9},    // Statement
    {184.15, 266.7},   // Executive
    {297.0, 420.0},    // A3
    {210.0, 297.0},    // A4
    {210.0, 297.0},    // A4Small
    {148.0, 210.0},    // A5
    {250.0, 353.0},    // B4
    {182.0, 257.0},    // B5
    {215.9, 330.2},    // Folio
    {215.0, 275.0},    // Quarto
    {254.0, 355.6},    // qr10X14
    {279.4, 431.8},    // qr11X17
    {215.9, 279.4},    // Note
    {98.4, 225.4},     // Env9
    {104.8, 241.3},    // Env10
    {114.3, 263.5},    // Env11
    {120.7, 279.4},    // Env12
    {127.0, 292.1},    // Env14
    {431.8, 558.8},    // CSheet
    {558.8, 863.6},    // DSheet
    {863.6, 1117.6},   // ESheet
};

double PerUnit(TQRUnit unit) {
  switch (unit) {
    case MM: return 10.0;
    case Inches: return kNativePerInch;
    case Pixels: return kNativePerInch / kPagePixelsPerInch;
    case Characters: return kNativePerInch / 10.0;
    case Native: return 1.0;
  }
  return 1.0;
}

}  // namespace

bool PaperDimensions(TQRPaperSize size, double& width, double& length) {
  if (size >= Custom) return false;
  width = kPapers[size].width * 10.0;
  length = kPapers[size].length * 10.0;
  return true;
}

double NativeToUnits(double native, TQRUnit unit) { return native / PerUnit(unit); }
double UnitsToNative(double value, TQRUnit unit) { return value * PerUnit(unit); }

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int NativeToPixels(double native) { return RoundEven(native / kNativePerInch * kPagePixelsPerInch); }
double PixelsToNative(int pixels) { return pixels * kNativePerInch / kPagePixelsPerInch; }

}  // namespace report
