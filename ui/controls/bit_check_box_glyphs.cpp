/*
 * Builds the three built-in check box pictures from character maps, one character per pixel. Glyph
 * fills a bitmap with the background colour, paints the box and then lays an optional mark over
 * it. BuiltInCheckGlyph makes all three on its first call and afterwards hands out references to
 * the same bitmaps.
 */
#include "ui/controls/bit_check_box_glyphs.h"

namespace {

// The empty box; the marks are drawn over it ('.' keeps the pixel below).
constexpr const char* kBox[14] = {
    "...................",  //
    "WWWWWWWWWWWWG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "WSSSSSSSSSSSG......",  //
    "GGGGGGGGGGGGG......",  //
    "...................",  //
};
// The mark reaches column 17 while the box ends at column 12, which is why the maps are 19 wide.
constexpr const char* kCheckMark[14] = {
    "................BN.",  //
    "...............BN..",  //
    "..............BN...",  //
    ".............BN....",  //
    "............BN.....",  //
    "...........BN......",  //
    "..B.......BN.......",  //
    "..BN.....BN........",  //
    "...BN...BN.........",  //
    "....BN.BN..........",  //
    ".....BNN...........",  //
    "......N............",  //
    "...................",  //
    "...................",  //
};
constexpr const char* kQuestionMark[14] = {
    "....BBBB...........",  //
    "...BN..BN..........",  //
    "...BN..BN..........",  //
    ".......BN..........",  //
    "......BN...........",  //
    ".....BN............",  //
    ".....BN............",  //
    ".....BN............",  //
    ".....BN............",  //
    ".....BN............",  //
    "...................",  //
    "...................",  //
    ".....BN............",  //
    ".....BN............",  //
};

TColor ColorOf(char c) {
  switch (c) {
    case 'W': return clWhite;
    case 'G': return clGray;
    case 'S': return clSilver;
    case 'B': return clBlue;
    case 'N': return clNavy;
    default: return clOlive;
  }
}

// The parameter type fixes the number of rows at 14, but nothing checks their length: each row
// must hold at least 19 characters.
void Paint(TBitmap& b, const char* const (&rows)[14]) {
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 19; ++x)
      if (rows[y][x] != '.') b.SetPixel(x, y, ColorOf(rows[y][x]));
}

TBitmap Glyph(const char* const (*mark)[14]) {
  TBitmap b(19, 14, pf24bit);
  // The fill has to come first, because Paint skips the '.' pixels and they keep this colour.
  b.Fill(clOlive);
  Paint(b, kBox);
  if (mark) Paint(b, *mark);
  return b;
}

}  // namespace

const TBitmap& BuiltInCheckGlyph(TCheckBoxState state) {
  // Function-local statics are initialized once, and the returned references stay good until the
  // program's static objects are destroyed.
  static const TBitmap unchecked = Glyph(nullptr);
  static const TBitmap checked = Glyph(&kCheckMark);
  static const TBitmap grayed = Glyph(&kQuestionMark);
  switch (state) {
    case cbChecked: return checked;
    case cbGrayed: return grayed;
    default: return unchecked;
  }
}
