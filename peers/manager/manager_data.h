// The manager's own tables: message texts by code, the companies' system
// options and the client files' update information, read from UTF-8 data
// files and kept in the database code page.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/rtl/strings.h"

namespace manager {

struct TextLess {
  bool operator()(const AnsiString& a, const AnsiString& b) const { return rtl::CompareText(a, b) < 0; }
};

using OptionList = std::vector<std::pair<AnsiString, AnsiString>>;  // name -> value (GB2312), in file order

// What the update server holds of a client file.
struct ClientFileInfo {
  AnsiString modify;  // the modification mark
  AnsiString path;    // the file's path on the update server
};

struct ManagerData {
  std::map<AnsiString, AnsiString> messages;           // "E;000006" -> text (GB2312)
  OptionList defaults;                                 // the options every company has
  std::map<AnsiString, OptionList, TextLess> companies;  // a company's own options
  std::map<AnsiString, ClientFileInfo, TextLess> files;  // by file name

  // The text of a message; nullptr when the table has none. A number made of
  // digits is read with six digits, so "1" finds "000001".
  const AnsiString* Message(const AnsiString& type, const AnsiString& number) const;
  // The default options with the company's own ones put over them.
  OptionList OptionsOf(const AnsiString& company) const;
  // The file-list answer for a file: "<Modify>mark</Modify><Path>path</Path>";
  // empty for a file the list does not hold.
  AnsiString FileListAnswer(const AnsiString& fileName) const;
};

// Reads <folder>/messages.txt, <folder>/sysoptions.txt and <folder>/filelist.txt;
// missing files give empty tables.
ManagerData LoadManagerData(const std::string& folder);

// The folder of the data files: KV_MANAGER_DATA, else "manager" beside this library.
std::string DefaultDataFolder();
// The server catalogue whose company databases the manager reads: TALLYQS_DATABASE
// (the application server's own setting), else tallyqs/system.db beside this library.
std::string DefaultCatalogPath();

}  // namespace manager
