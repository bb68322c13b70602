// The glyph library: button pictures by number. The plug-in imports it by name
// (it does not load without it); buttons of the plug-in's own control set take
// their pictures from it, so forms store a glyph number, not a bitmap.
//
// A glyph is a horizontal strip of square images: the normal image, and the
// disabled image when there are two. The bitmap handed in is the caller's own
// TBitmap (both sides share the runtime).
#pragma once

class TBitmap;

extern "C" {
// The highest glyph number the library holds.
int GetMaxBmpID();
// Fills Bitmap with glyph Index; false (Bitmap unchanged) when there is no such glyph.
bool LoadBmp(TBitmap* Bitmap, int Index);
}
