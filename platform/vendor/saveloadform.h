// The maker's form package (save/load of a form's layout to a local file) on
// our component streaming.
//
// Local file: the form text of the form relative to a fresh instance of its
// class, after GetMyNeedProp, behind a small header (CR LF line ends):
//
//   KVFORM 1
//   Class=TfrmFxmr19Fmt
//   CodePage=936
//   Lines=<n>
//   <n lines of form text>
//
// Loading it into a form of that class gives the same layout again.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/component_reader.h"
#include "platform/rtl/stringlist.h"

// Writes the layout of form to the file at path (codePage 0: the system code
// page, that of the form's texts). The file is replaced only once it is
// complete; a file that cannot be written raises EInOutError.
void SaveMyFormToFile(TComponent* form, const AnsiString& path, int codePage = 0);

// Reads a file written by SaveMyFormToFile into form: properties of existing
// components change, the components it adds are created (or, when the form
// already has them, changed). A missing or unreadable file raises EInOutError;
// a file of another kind or another form class, or a layout that does not
// read, raises EReadError. The class and method filters of `filters` apply
// (its code page and reuse setting are the file's own).
void LoadMyFormFromFile(TComponent* form, const AnsiString& path, const TReadOptions& filters = {});

// The lines of a stored form text worth keeping: every line except those of
// properties that the component's registered class cannot take back (read-only
// properties, values for sub-objects), which would make the reading fail.
// Unknown names and classes are kept (the reader reports them); a text that
// does not parse is returned whole. Our own writer writes only properties that
// read back, so for its texts every line is kept.
TStringList GetMyNeedProp(const TStringList& lines);
