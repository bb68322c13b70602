#include "peers/manager/manager_data.h"

#include <cstdlib>
#include <fstream>

#include "peers/appserver/default_paths.h"
#include "platform/rtl/codepage.h"

namespace manager {
namespace {

// Lines "name=value"; "[section]" lines start a section; "#" starts a comment line.
template <class Fn>
void ReadPairs(const std::string& path, Fn add) {
  std::ifstream in(path);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    AnsiString trimmed = rtl::Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      section = rtl::Trim(trimmed.substr(1, trimmed.size() - 2));
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    add(section, rtl::Trim(line.substr(0, eq)), rtl::FromUtf8(rtl::Trim(line.substr(eq + 1)), rtl::CP_GB2312));
  }
}

void Put(OptionList& list, const AnsiString& name, const AnsiString& value) {
  for (auto& [n, v] : list)
    if (rtl::SameText(n, name)) {
      v = value;
      return;
    }
  list.emplace_back(name, value);
}

AnsiString MessageNumber(const AnsiString& number) {
  AnsiString n = rtl::Trim(number);
  bool digits = !n.empty() && n.find_first_not_of("0123456789") == AnsiString::npos;
  return digits && n.size() < 6 ? AnsiString(6 - n.size(), '0') + n : n;
}

}  // namespace

const AnsiString* ManagerData::Message(const AnsiString& type, const AnsiString& number) const {
  auto it = messages.find(type + ";" + MessageNumber(number));
  return it == messages.end() ? nullptr : &it->second;
}

OptionList ManagerData::OptionsOf(const AnsiString& company) const {
  OptionList list = defaults;
  auto it = companies.find(rtl::Trim(company));
  if (it != companies.end())
    for (const auto& [name, value] : it->second) Put(list, name, value);
  return list;
}

AnsiString ManagerData::FileListAnswer(const AnsiString& fileName) const {
  auto it = files.find(rtl::Trim(fileName));
  if (it == files.end()) return {};
  return "<Modify>" + it->second.modify + "</Modify><Path>" + it->second.path + "</Path>";
}

ManagerData LoadManagerData(const std::string& folder) {
  ManagerData d;
  ReadPairs(folder + "/messages.txt", [&](const AnsiString&, const AnsiString& k, const AnsiString& v) {
    d.messages.emplace(k, v);
  });
  ReadPairs(folder + "/sysoptions.txt", [&](const AnsiString& section, const AnsiString& k, const AnsiString& v) {
    Put(section.empty() ? d.defaults : d.companies[section], k, v);
  });
  ReadPairs(folder + "/filelist.txt", [&](const AnsiString& section, const AnsiString& k, const AnsiString& v) {
    if (section.empty()) return;
    if (rtl::SameText(k, "Modify")) d.files[section].modify = v;
    else if (rtl::SameText(k, "Path")) d.files[section].path = v;
  });
  return d;
}

std::string DefaultDataFolder() {
  if (const char* env = std::getenv("KV_MANAGER_DATA"); env && *env) return env;
  return tallyqs::ModuleFolder(reinterpret_cast<void*>(&DefaultDataFolder)) + "/manager";
}

std::string DefaultCatalogPath() {
  if (const char* env = std::getenv("TALLYQS_DATABASE"); env && *env) return env;
  return tallyqs::DefaultCatalogPath(reinterpret_cast<void*>(&DefaultCatalogPath));
}

}  // namespace manager
