/*
 * Loads the update library when the object is constructed and keeps a pointer to each of its
 * entries in Entry. The operations test their pointer before each call, so a failed load shows up
 * only when an operation is used. CompareFileToDown then throws, while the other two return 0 and
 * explain in ErrMsg. Entry pointers are valid only as long as Module stays loaded.
 */
#include "lib/kv_download.h"

#include "lib/alert_log.h"
#include "platform/classes/typeinfo.h"
#include "platform/os/file_names.h"

KV_REGISTER_CLASS(TKVDownLoad) {}

namespace {

template <class Proc>
void Bind(os::TModuleHandle module, const char* name, Proc& proc) {
  // Without a module no symbol is looked up and the pointer becomes null, which is what the
  // operations test for.
  proc = module ? reinterpret_cast<Proc>(os::GetModuleSymbol(module, name)) : nullptr;
}

// The error text the library left in its buffer.
AnsiString BufferText(const char (&buffer)[kErrorTextSize]) {
  // The size test comes first, so text that fills the whole buffer without a closing zero is still
  // read within bounds.
  size_t n = 0;
  while (n < sizeof buffer && buffer[n]) ++n;
  return AnsiString(buffer, n);
}

}  // namespace

AnsiString ClientLibraryPath(const AnsiString& Name) {
  AnsiString host = ReadClientPath();
  // With the host folder C:\Host the result is C:\Host\C_KVBIN\KVDownLoad.so, whether or not the
  // folder was stored with its trailing backslash.
  return host.empty() ? Name : os::IncludeTrailingBackslash(host) + "C_KVBIN\\" + Name;
}

TKVDownLoad::TKVDownLoad() {
  Module = os::LoadModule(ClientLibraryPath(kKVDownLoadLibrary));
  Bind(Module, "KVDownLoadFileEx", Entry.KVDownLoadFileEx);
  Bind(Module, "UnZipFilesOrDir", Entry.UnZipFilesOrDir);
  Bind(Module, "CompareFileToDown", Entry.CompareFileToDown);
  Bind(Module, "CompareFileToDownEx", Entry.CompareFileToDownEx);
  Bind(Module, "NeedDownLoad", Entry.NeedDownLoad);
  Bind(Module, "UnZipFilesList", Entry.UnZipFilesList);
  Bind(Module, "UnZipFilesXML", Entry.UnZipFilesXML);
  Bind(Module, "GetFileList", Entry.GetFileList);
}

TKVDownLoad::~TKVDownLoad() {
  if (Module) os::FreeModule(Module);
}

bool TKVDownLoad::CompareFileToDown(const AnsiString& Mark, const AnsiString& LocalFile) {
  if (!Entry.CompareFileToDown) throw Exception("function KvDownLoad.CompareFileToDown not found!");
  return Entry.CompareFileToDown(Mark.c_str(), LocalFile.c_str());
}

int TKVDownLoad::DownLoadFile(int32_t Session, const AnsiString& Product, const AnsiString& TimeOut,
                              const AnsiString& ServerFile, const AnsiString& LocalFile, int32_t& Bytes,
                              int32_t& ErrorCode, uint8_t ShowProgress, AnsiString& ErrMsg) {
  if (!Entry.KVDownLoadFileEx) {
    ErrMsg = "function KvDownLoad.KVDownLoadFile not found!";
    return 0;
  }
  // Zeroed beforehand, so an entry that writes no message gives an empty ErrMsg.
  char buffer[kErrorTextSize] = {};
  int result = Entry.KVDownLoadFileEx(Session, DownLoadText.c_str(), Product.c_str(), TimeOut.c_str(),
                                      ServerFile.c_str(), LocalFile.c_str(), &Bytes, buffer, &ErrorCode, ShowProgress);
  ErrMsg = BufferText(buffer);
  return result;
}

int TKVDownLoad::UnZipFilesOrDir(const AnsiString& ZipFile, const AnsiString& TargetFolder, AnsiString& ErrMsg) {
  if (!Entry.UnZipFilesOrDir) {
    ErrMsg = "function KvDownLoad.UnZipFilesOrDir not found!";
    return 0;
  }
  char buffer[kErrorTextSize] = {};
  // The entry needs somewhere to put this number; it is not passed on to the caller.
  int32_t files = 0;
  int result = Entry.UnZipFilesOrDir(ZipFile.c_str(), TargetFolder.c_str(), buffer, &files);
  ErrMsg = BufferText(buffer);
  return result;
}
