// The ruled disposal voucher form that the compiled layout of TfrmFxmr19Fmt
// prints behind every voucher page (its QuickRep1.Picture.Data): the header
// table with the captions beside the header fields, the column captions and a
// grid of ten detail lines, in page pixels from the voucher page's top-left
// corner (186.08 x 96.90 mm). Drawn under fixed text metrics, so that the
// bytes do not depend on the fonts of the machine.
#pragma once

#include <string>

#include "platform/graphics/metafile.h"

TMetafile DrawRuledDisposalForm();

// The form text lines of QuickRep1's Picture.Data holding `bytes`, indented
// as the resource nests them.
std::string PictureDataLines(const std::string& bytes);
