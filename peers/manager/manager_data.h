// The manager's tables: message texts by code and the companies' system
// options, read from UTF-8 data files and kept in the database code page.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/rtl/strings.h"

namespace manager {

struct ManagerData {
  std::map<AnsiString, AnsiString> messages;               // "E;000006" -> text (GB2312)
  std::vector<std::pair<AnsiString, AnsiString>> options;  // name -> value (GB2312), in file order
};

// Reads <folder>/messages.txt and <folder>/sysoptions.txt; missing files give empty tables.
ManagerData LoadManagerData(const std::string& folder);

// The folder of the data files: KV_MANAGER_DATA, else "manager" beside this library.
std::string DefaultDataFolder();

}  // namespace manager
