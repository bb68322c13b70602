// TUserDefIni: the user's default formats, read from UserDef.ini in the
// host's installation folder (section VoucherFormatDef). Each key is the
// upper-case program ID, "_" and the voucher type with "=" escaped; its value
// is the name of the default format for that voucher type. Nothing in the
// system writes the file.
#pragma once

#include "platform/rtl/stringlist.h"

// Every "=" of the text replaced by "$EQUAL$" (an INI key cannot hold "=").
AnsiString EscapeEqualSign(const AnsiString& Text);

class TUserDefIni {
 public:
  // Reads the section at once (LoadSection).
  TUserDefIni();
  ~TUserDefIni();
  TUserDefIni(const TUserDefIni&) = delete;
  TUserDefIni& operator=(const TUserDefIni&) = delete;

  // One line "key=value" per key of the section; empty without the file.
  void LoadSection();
  // The format named for ProgramPrefix + "_" + the escaped voucher type
  // (the key compared ignoring case), else "<New>".
  AnsiString GetFormatName(const AnsiString& ProgramPrefix, const AnsiString& VoucherType) const;

  TStringList* Lines = nullptr;  // owned
};
