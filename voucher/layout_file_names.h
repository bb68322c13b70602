// File names of the layout storage: the local backups of layouts that could
// not be saved to the database, and the background pictures of the
// traditional Chinese interface. Paths are the system's path texts ("\"
// separators); the path layer maps them.
#pragma once

#include "platform/report/report_types.h"
#include "platform/rtl/strings.h"

// A format name as a part of a file name: "\", "/" and ":" become "_" and
// every ".." becomes "__", so the name can neither leave the folder nor name
// a drive (the bytes of double-byte GB2312 characters stay as they are).
AnsiString SafeFileNamePart(const AnsiString& Name);

// Folder + ("CHT_" for the traditional Chinese interface) + class name +
// ("_" + the trimmed format name made safe, when that is not empty) + ".dat".
// Folder ends with "\".
AnsiString LayoutBackupFileName(const AnsiString& Folder, bool Traditional, const AnsiString& ClassName,
                                const AnsiString& FormatName);

// ClientRoot + "C_DATA\CHT_" + P + S + R + ".emf", with C the upper-cased
// class name: P the second "FRM"-separated part of the first "FMT"-separated
// part of C, R the second "FMT"-separated part of C, S "H" for the half-page
// style, "F" for the full-page style and empty for none. TfrmFxmr19Fmt with
// half pages gives CHT_FXMR19H.emf.
AnsiString BackgroundPictureFileName(const AnsiString& ClientRoot, const AnsiString& ClassName, TQRPageStyle PageStyle);
