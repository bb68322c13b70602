/*
 * Answers registry lookups from sections of an INI text. OpenKeyReadOnly loads the file, matches
 * root and path against the section names and copies the values into the object, and the value
 * methods then use that copy without touching the file. KeyExists loads the file afresh and leaves
 * the open key alone. The file's name is shared by all threads under g_fileMutex.
 */
#include "platform/os/registry.h"

#include <cstdlib>
#include <mutex>

#include "platform/os/files.h"
#include "platform/rtl/codepage.h"

namespace os {
namespace {

std::mutex g_fileMutex;
std::string g_file;

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

AnsiString ToSystem(const std::string& utf8) {
  if (IsAscii(utf8)) return utf8;
  try {
    return rtl::FromUtf8(utf8, rtl::SystemCodePage());
  } catch (const std::exception&) {
    // Text that cannot be converted is handed out as its UTF-8 bytes instead of raising.
    return utf8;
  }
}

// "Software\\KVR\Orvasto\" as "Software\KVR\Orvasto".
AnsiString NormalKey(std::string_view key) {
  AnsiString out;
  for (char c : key) {
    // Forward slashes count as separators too: "/Software//KVR/" becomes "Software\KVR".
    if (c == '/') c = '\\';
    if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

AnsiString FullPath(HKEY root, std::string_view key) {
  AnsiString k = NormalKey(key);
  // An empty key stands for the root itself, without a trailing backslash.
  return k.empty() ? AnsiString(RootKeyName(root)) : AnsiString(RootKeyName(root)) + "\\" + k;
}

TIniText LoadRegistry() {
  std::string file = RegistryFile();
  std::string bytes;
  // An unset, missing or unreadable file acts as a registry without keys, so opening a key answers
  // false.
  if (file.empty() || !FileExists(file) || !ReadFileBytes(file, bytes)) return {};
  return TIniText(bytes);
}

// The sections' names in the system code page, normalised.
bool KeyIn(const TIniText& text, const AnsiString& full, const TIniSection** exact) {
  // A key also exists when only a deeper one has a section: "[HKEY_USERS\A\B]" makes
  // "HKEY_USERS\A" exist, with exact left null. The pointer put in exact refers into text, which
  // must outlive it.
  bool found = false;
  for (const auto& s : text.Sections()) {
    AnsiString name = NormalKey(ToSystem(s.name));
    if (rtl::SameText(name, full)) {
      if (exact && !*exact) *exact = &s;
      found = true;
    } else if (name.size() > full.size() && name[full.size()] == '\\' &&
               rtl::SameText(name.substr(0, full.size()), full)) {
      // The backslash test above keeps "Software\KV" from being found through "Software\KVR".
      found = true;
    }
  }
  return found;
}

bool IsIntegerText(const TIniEntry& e, int64_t& v) {
  if (e.quoted || !rtl::StartsText("dword:", e.value)) return false;
  // "dword:0000000a" is read as "$0000000a", which is 10. If the digits do not parse, the entry
  // counts as a string.
  return rtl::TryStrToInt64("$" + e.value.substr(6), v);
}

}  // namespace

void SetRegistryFile(std::string_view path) {
  std::lock_guard<std::mutex> lock(g_fileMutex);
  g_file = std::string(path);
}

std::string RegistryFile() {
  {
    std::lock_guard<std::mutex> lock(g_fileMutex);
    if (!g_file.empty()) return g_file;
  }
  const char* env = std::getenv("KV_REGISTRY");
  return env ? std::string(env) : std::string();
}

const char* RootKeyName(HKEY root) {
  switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
  }
  // A value outside the enum gives an empty text rather than null, so FullPath can still build a
  // string from it.
  return "";
}

}  // namespace os

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
  // Closing first means that a failed opening leaves no key open, not the previous one.
  CloseKey();
  os::TIniText text = os::LoadRegistry();
  AnsiString full = os::FullPath(root_, key);
  const os::TIniSection* exact = nullptr;
  if (!os::KeyIn(text, full, &exact)) return false;
  open_ = true;
  path_ = os::NormalKey(key);
  // A key that exists only through deeper sections opens with no values. The entries are copied
  // because text ends with this call.
  if (exact)
    for (const auto& e : exact->entries) values_.push_back({os::ToSystem(e.key), os::ToSystem(e.value), e.quoted});
  return true;
}

bool TRegistry::KeyExists(std::string_view key) const {
  return os::KeyIn(os::LoadRegistry(), os::FullPath(root_, key), nullptr);
}

void TRegistry::CloseKey() {
  open_ = false;
  path_.clear();
  values_.clear();
}

const os::TIniEntry* TRegistry::Find(std::string_view name) const {
  // The first match wins, so a repeated name gives its first value.
  for (const auto& e : values_)
    if (rtl::SameText(e.key, name)) return &e;
  return nullptr;
}

bool TRegistry::ValueExists(std::string_view name) const { return Find(name) != nullptr; }

AnsiString TRegistry::ReadString(std::string_view name) const {
  const os::TIniEntry* e = Find(name);
  if (!e) return {};
  int64_t v;
  if (os::IsIntegerText(*e, v)) throw ERegistryException("Invalid data type for '" + AnsiString(name) + "'");
  return e->value;
}

int TRegistry::ReadInteger(std::string_view name) const {
  const os::TIniEntry* e = Find(name);
  if (!e) throw ERegistryException("Failed to get data for '" + AnsiString(name) + "'");
  int64_t v;
  if (!os::IsIntegerText(*e, v) || v < 0 || v > 0xFFFFFFFFLL)
    throw ERegistryException("Invalid data type for '" + AnsiString(name) + "'");
  // The unsigned 32-bit range is accepted and wraps into int: "dword:ffffffff" gives -1.
  return static_cast<int>(static_cast<uint32_t>(v));
}

void TRegistry::GetValueNames(TStringList& names) const {
  names.Clear();
  // A name repeated in the section is listed each time, though reads give its first value.
  for (const auto& e : values_) names.Add(e.key);
}
