// TKVDownLoad: the host's update library KVDownLoad.so (its entries are
// declared in platform/vendor/libraries/KVDownLoad/kv_download.h), loaded by
// full path from the client folder (<ClientPath>\C_KVBIN\). A missing library
// or entry is no error when it is loaded: the entry is then nil, and calling
// it through the operations below says so.
#pragma once

#include <cstdint>

#include "platform/classes/object.h"
#include "platform/os/modules.h"
#include "platform/vendor/libraries/KVDownLoad/kv_download.h"

// The update library's file in the client folder.
inline constexpr const char* kKVDownLoadLibrary = "KVDownLoad.so";

class TKVDownLoad : public TObject {
  KV_CLASS(TKVDownLoad, TObject)

 public:
  // The entries, in the order they are bound; nil when missing.
  struct TEntries {
    TKVDownLoadFileExProc KVDownLoadFileEx = nullptr;
    TUnZipFilesOrDirProc UnZipFilesOrDir = nullptr;
    TCompareFileToDownProc CompareFileToDown = nullptr;
    TCompareFileToDownExProc CompareFileToDownEx = nullptr;
    TNeedDownLoadProc NeedDownLoad = nullptr;
    TUnZipFilesListProc UnZipFilesList = nullptr;
    TUnZipFilesXMLProc UnZipFilesXML = nullptr;
    TGetFileListProc GetFileList = nullptr;
  };

  TKVDownLoad();
  ~TKVDownLoad() override;

  os::TModuleHandle Module = nullptr;
  TEntries Entry;
  AnsiString DownLoadText;  // the download's second argument; always empty

  // Raises "function KvDownLoad.CompareFileToDown not found!" when the entry is missing.
  bool CompareFileToDown(const AnsiString& Mark, const AnsiString& LocalFile);
  // The download entry's result; ErrMsg is its error text. Without the entry:
  // 0 and "function KvDownLoad.KVDownLoadFile not found!".
  int DownLoadFile(int32_t Session, const AnsiString& Product, const AnsiString& TimeOut, const AnsiString& ServerFile,
                   const AnsiString& LocalFile, int32_t& Bytes, int32_t& ErrorCode, uint8_t ShowProgress,
                   AnsiString& ErrMsg);
  // The unpacking entry's result; without it 0 and "function KvDownLoad.UnZipFilesOrDir not found!".
  int UnZipFilesOrDir(const AnsiString& ZipFile, const AnsiString& TargetFolder, AnsiString& ErrMsg);
};

// The full name of a library of the client folder: <ClientPath>\C_KVBIN\<name>
// (ServerPath when ClientPath is empty); just `name` (which is never loaded)
// when the host's key names neither.
AnsiString ClientLibraryPath(const AnsiString& Name);
