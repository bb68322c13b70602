/*
 * Copies one INI section into memory as key=value lines and answers format lookups from that copy.
 * A later change to the file shows only after LoadSection runs again.
 */
#include "voucher/user_def_ini.h"

#include "lib/host_config.h"
#include "platform/os/files.h"
#include "platform/os/ini_file.h"
#include "voucher/vr_base_opt.h"

namespace {
constexpr const char* kSection = "VoucherFormatDef";
}  // namespace

AnsiString EscapeEqualSign(const AnsiString& Text) { return rtl::StringReplace(Text, "=", "$EQUAL$"); }

TUserDefIni::TUserDefIni() : Lines(new TStringList()) { LoadSection(); }

TUserDefIni::~TUserDefIni() { delete Lines; }

void TUserDefIni::LoadSection() {
  Lines->Clear();
  AnsiString folder;
  {
    TOrvastoIniC config;
    folder = config.HostPath;
  }
  // The empty test comes first because back() needs at least one character.
  if (folder.empty() || folder.back() != '\\') folder += "\\";
  AnsiString fileName = folder + "UserDef.ini";
  if (!os::FileExists(fileName)) return;
  TIniFile ini(fileName);
  TStringList keys;
  ini.ReadSection(kSection, keys);
  for (int i = 0; i < keys.Count(); ++i) Lines->Add(keys[i] + "=" + ini.ReadString(kSection, keys[i], ""));
}

AnsiString TUserDefIni::GetFormatName(const AnsiString& ProgramPrefix, const AnsiString& VoucherType) const {
  AnsiString key = ProgramPrefix + "_" + EscapeEqualSign(VoucherType);
  // Prefix "P" and type "A=1" are looked up as "P_A$EQUAL$1"; the prefix itself goes in unescaped.
  int i = Lines->IndexOfName(key);
  return i < 0 ? AnsiString(kNewFormat) : Lines->ValueFromIndex(i);
}
