/*
 * Loads the converter library for a single call, passes it the path in a fixed buffer that also
 * carries the resulting file name back, and unloads it on leaving.
 */
#include "voucher/vr_picture_converter.h"

#include <cstring>

#include "platform/forms/dialogs.h"
#include "platform/os/files.h"
#include "platform/os/modules.h"
#include "platform/rtl/format.h"

const char* const kPictureConverterFile = "KVBmpToFile.so";

namespace {

using TBmpToFileProc = int (*)(TBitmapHandle Bitmap, int Kind, char* Buffer, int Size);

// Unloads the library when the call is over.
class TLoadedLibrary {
 public:
  explicit TLoadedLibrary(os::TModuleHandle h) : handle_(h) {}
  // A copy would unload the same handle a second time.
  TLoadedLibrary(const TLoadedLibrary&) = delete;
  TLoadedLibrary& operator=(const TLoadedLibrary&) = delete;
  ~TLoadedLibrary() { os::FreeModule(handle_); }

 private:
  os::TModuleHandle handle_;
};

}  // namespace

int CallPictureConverter(const AnsiString& LibraryFile, TBitmapHandle Bitmap, int Kind, AnsiString& Path) {
  if (Path.size() > static_cast<size_t>(kConverterMaxPath)) return -1;
  if (!os::FileExists(LibraryFile)) {
    MessageDlg("Can't found DLL file " + LibraryFile, mtError, {mbOK});
    return -1;
  }
  os::TModuleHandle handle = os::LoadModule(LibraryFile);
  if (!handle) {
    MessageDlg(rtl::Format("Load DLL Error %d", {kConverterLoadFailed}), mtError, {mbOK});
    return kConverterLoadFailed;
  }
  TLoadedLibrary library(handle);
  auto convert = reinterpret_cast<TBmpToFileProc>(os::GetModuleSymbol(handle, "BMPToFile"));
  if (!convert) return -1;
  char buffer[kConverterBufferSize] = {};
  // The size check above leaves at least six zero bytes behind the path, so the library gets a
  // terminated string.
  std::memcpy(buffer, Path.data(), Path.size());
  int result = convert(Bitmap, Kind, buffer, kConverterBufferSize);
  // Path is replaced even when the result is an error; strnlen stays inside the buffer if the
  // library left no terminator.
  Path.assign(buffer, strnlen(buffer, sizeof buffer));
  return result;
}
