// Page pictures as bytes, so that a layout can store the picture printed
// behind its pages (a form resource or a stored layout holds them as binary
// data):
//
//   stream  = "KVMF" 0x01 picture
//   picture = width:var height:var count:var op*
//   op      = kind:u8 (the index of the operation in TCanvasOp) and its values
//             in the order of its fields; points and rectangles as signed
//             numbers, colours as 32-bit numbers, pens, brushes and fonts by
//             their values, optional values behind a presence byte, bitmaps
//             as a Windows bitmap file, pictures nested (at most 16 deep)
//   var     = unsigned LEB128 (signed numbers zig-zag coded), str = length:var bytes
//
// The decoder checks every length, count and kind against what is left and
// that no bytes follow; anything else raises EInvalidGraphic.
#pragma once

#include <string>

#include "platform/graphics/metafile.h"

std::string EncodeMetafile(const TMetafile& picture);
TMetafile DecodeMetafile(const std::string& bytes);
