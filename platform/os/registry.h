// The registry, read-only, from a text file that stands in for it.
//
// The file (UTF-8) has one section per key, named by its root and path, with
// one line per value:
//   [HKEY_LOCAL_MACHINE\Software\KVR\Orvasto]
//   ClientPath=/srv/orvasto
//   ProfileType=0
//   Retries=dword:0000000a
// "dword:" followed by hexadecimal digits is an integer value, anything else a
// string value (quotes keep a string that looks like one). The INI rules of
// ini_text.h apply: names compare ignoring case, the first section and the
// first value of a name count. Names and values are handed out in the system
// code page.
//
// The file is the one set by SetRegistryFile, else the one named by the
// environment variable KV_REGISTRY; with neither, every key is missing. It is
// read again at every OpenKeyReadOnly, so a change shows at the next opening.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/ini_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stringlist.h"

KV_DECLARE_EXCEPTION(ERegistryException, Exception);

enum HKEY : int {
  HKEY_CLASSES_ROOT,
  HKEY_CURRENT_USER,
  HKEY_LOCAL_MACHINE,
  HKEY_USERS,
  HKEY_CURRENT_CONFIG,
};

namespace os {
// An empty path goes back to KV_REGISTRY.
void SetRegistryFile(std::string_view path);
std::string RegistryFile();
// "HKEY_LOCAL_MACHINE" and so on.
const char* RootKeyName(HKEY root);
}  // namespace os

class TRegistry {
 public:
  TRegistry() = default;

  HKEY RootKey() const { return root_; }
  void SetRootKey(HKEY root) { root_ = root; }

  // True when the key exists: a section of that path, or one below it.
  bool OpenKeyReadOnly(std::string_view key);
  bool KeyExists(std::string_view key) const;
  void CloseKey();
  bool HasCurrentKey() const { return open_; }
  const AnsiString& CurrentPath() const { return path_; }

  bool ValueExists(std::string_view name) const;
  // A missing value (or no open key) gives ""; an integer value raises
  // ERegistryException, as the runtime's registry does.
  AnsiString ReadString(std::string_view name) const;
  // A missing value or a string value raises ERegistryException.
  int ReadInteger(std::string_view name) const;
  void GetValueNames(TStringList& names) const;

 private:
  const os::TIniEntry* Find(std::string_view name) const;

  HKEY root_ = HKEY_CURRENT_USER;
  bool open_ = false;
  AnsiString path_;
  std::vector<os::TIniEntry> values_;
};
