// The picture converter library (KVBmpToFile in the client's C_KVBIN folder):
// its export BMPToFile(bitmap handle, kind, path buffer, buffer size) writes a
// bitmap as a JPG (kind 1) or GIF (kind 2) file, answers 0 and puts the full
// name of the file into the buffer. The handle of a bitmap is its address:
// the library shares the runtime with the plug-in.
#pragma once

#include <cstdint>

#include "platform/rtl/strings.h"

class TBitmap;

using TBitmapHandle = uintptr_t;
inline TBitmapHandle BitmapHandle(const TBitmap& Bitmap) { return reinterpret_cast<TBitmapHandle>(&Bitmap); }

// The library's file name inside the client folder.
extern const char* const kPictureConverterFile;
// The size of the path buffer handed to the library, and the longest path (in
// bytes of the system code page) that is handed to it.
constexpr int kConverterBufferSize = 256;
constexpr int kConverterMaxPath = 250;
// The answer for a library file that exists but does not load (the system's
// "module not found").
constexpr int kConverterLoadFailed = 126;

// Loads LibraryFile (a full path), calls BMPToFile with Bitmap, Kind and Path
// and unloads it again; Path is then the name the library reported. Answers:
// 0 the file was written; -1 for a path over kConverterMaxPath bytes (no
// message), a missing library file (error dialog "Can't found DLL file " and
// the file name) or a library without BMPToFile; kConverterLoadFailed for a
// library that does not load (error dialog "Load DLL Error 126"); else the
// library's own non-zero answer.
int CallPictureConverter(const AnsiString& LibraryFile, TBitmapHandle Bitmap, int Kind, AnsiString& Path);
