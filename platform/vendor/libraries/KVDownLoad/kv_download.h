// The update library KVDownLoad.so: brings client files up to date from an
// update source. The plug-in loads it by full path from the client folder
// (C_KVBIN) and calls it through these entries (C linkage, zero-terminated
// texts in the system code page, path texts as the system writes them).
//
// The update source is a folder of this machine, the registry value
// "UpdateSource" of the key HKEY_LOCAL_MACHINE\Software\<product>\Halvern
// (the product is the download's third argument, "RUPX"). A server file name
// is a path inside that folder ("\S_PKG\fxmr19s.so.zip"); names with "..",
// a drive or a network share are refused.
//
// A modification mark is a time stamp of the machine's local time written with
// its digits in the order year, month, day, hour, minute, second
// ("20240301120000", "2024/03/01 12:00:00"; the time of day may be left out).
// A local file is older than a mark when its modification time is at least
// two seconds before it (an archive keeps times only to two seconds).
//
// Archives are ZIP files (stored or deflated entries). Unpacking refuses the
// whole archive, before anything is written, when an entry has an absolute
// name, a drive, a ".." step, is a link or a device, is encrypted or does not
// check out; every file lands inside the target folder, and the folders on the
// way must be real folders (no links). A file is written beside its old copy
// and then renamed over it, so a program that has the old one loaded keeps it,
// and takes the archive's modification time. An existing file or folder whose
// name differs only in case is the one replaced.
//
// Error texts go into a buffer of kErrorTextSize bytes, cut to fit.
#pragma once

#include <cstdint>

inline constexpr int kErrorTextSize = 256;

#define KV_DOWNLOAD_API __attribute__((visibility("default")))

extern "C" {

// True when LocalFile is missing or older than Mark; False also when Mark is
// no time stamp (nothing to compare against).
KV_DOWNLOAD_API bool CompareFileToDown(const char* Mark, const char* LocalFile);

// The same, with the reason in *State: 0 up to date, 1 missing, 2 older,
// -1 the mark is no time stamp.
KV_DOWNLOAD_API bool CompareFileToDownEx(const char* Mark, const char* LocalFile, int32_t* State);

// Copies ServerFile from the update source to LocalArchive. Session (0), User
// ("") and ShowProgress (0) are accepted for the host's callers and not used;
// TimeOut ("60") is the longest the transfer may take in seconds, which a copy
// from a local folder never needs. *Bytes receives the size copied, *ErrorCode
// 0 on success, else 1 no update source, 2 a refused server file name, 3 the
// file is not in the source, 4 the archive could not be written.
// Non-zero on success; on failure ErrorText holds the reason.
KV_DOWNLOAD_API int32_t KVDownLoadFileEx(int32_t Session, const char* User, const char* Product, const char* TimeOut,
                                         const char* ServerFile, const char* LocalArchive, int32_t* Bytes,
                                         char* ErrorText, int32_t* ErrorCode, uint8_t ShowProgress);

// True when the update source holds ServerFile and it is newer than LocalFile
// (or LocalFile is missing).
KV_DOWNLOAD_API bool NeedDownLoad(const char* Product, const char* ServerFile, const char* LocalFile);

// Unpacks Archive into TargetFolder (made when missing). *FileCount receives
// the number of files written. Non-zero on success; on failure ErrorText holds
// the reason and nothing was written.
KV_DOWNLOAD_API int32_t UnZipFilesOrDir(const char* Archive, const char* TargetFolder, char* ErrorText,
                                        int32_t* FileCount);

// The names of the archive's entries, each followed by CR LF, into Buffer of
// Size bytes. The number of entries; -1 when the archive cannot be read or is
// refused, -2 when the list does not fit.
KV_DOWNLOAD_API int32_t UnZipFilesList(const char* Archive, char* Buffer, int32_t Size);

// The same as XML: <Files><File Name="..." Size="..."/>...</Files> (sizes
// unpacked; folders have no Size).
KV_DOWNLOAD_API int32_t UnZipFilesXML(const char* Archive, char* Buffer, int32_t Size);

// The files of a folder of the update source (ServerFolder, "" for its top),
// one line each: name, TAB, modification mark "YYYYMMDDhhnnss", CR LF, sorted
// by name. The number of files; -1 when the folder cannot be read, -2 when
// the list does not fit.
KV_DOWNLOAD_API int32_t GetFileList(const char* Product, const char* ServerFolder, char* Buffer, int32_t Size);

}  // extern "C"

// The entries' types, for the loader.
using TCompareFileToDownProc = bool (*)(const char*, const char*);
using TCompareFileToDownExProc = bool (*)(const char*, const char*, int32_t*);
using TKVDownLoadFileExProc = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, const char*,
                                          int32_t*, char*, int32_t*, uint8_t);
using TNeedDownLoadProc = bool (*)(const char*, const char*, const char*);
using TUnZipFilesOrDirProc = int32_t (*)(const char*, const char*, char*, int32_t*);
using TUnZipFilesListProc = int32_t (*)(const char*, char*, int32_t);
using TUnZipFilesXMLProc = int32_t (*)(const char*, char*, int32_t);
using TGetFileListProc = int32_t (*)(const char*, const char*, char*, int32_t);
