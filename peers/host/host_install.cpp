/*
 * Lays out a client installation folder: subfolders, copied libraries, the client's INI file and a
 * registry file. The folders must come first, since the later steps write into them. The caller
 * gets the path of the registry file.
 */
#include "peers/host/host_install.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/rtl/exceptions.h"

namespace {

// An existing folder is accepted, so an installation can be written over an earlier one. Only the
// last part of the path is created; its parent must exist. New folders are open to their owner
// alone.
void MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    throw EInOutError("Cannot make the folder " + path);
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw EInOutError("Cannot write " + path);
}

}  // namespace

std::string WriteHostInstall(const HostInstallOptions& o) {
  MakeFolder(o.folder);
  for (const char* sub : {"C_KVBIN", "C_DATA", "Log"}) MakeFolder(o.folder + "/" + sub);
  // The maker's libraries the plug-in loads from the client folder.
  for (const char* lib : {"KVBmpToFile.so", "Kvlanguage.so", "KVDownLoad.so"}) {
    // The copy's error is not looked at, so a library missing from binFolder does not stop the
    // installation.
    std::error_code ec;
    std::filesystem::copy_file(o.binFolder + "/" + lib, o.folder + "/C_KVBIN/" + lib,
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  WriteFile(o.folder + "/OrvastoC.ini",
            "[Server Information]\r\nComputerName=" + o.serverAddress + "\r\nServerPort=" +
                std::to_string(o.serverPort) + "\r\n\r\n[CodePage]\r\nUICodePage=" + o.uiCodePage +
                "\r\nDBCodePage=" + o.dbCodePage + "\r\n\r\n[Client Components]\r\nTabuloDataPath=\r\n");
  std::string registry = o.folder + "/registry.ini";
  // The client and server paths both name this one folder. Each class entry pairs an object's name
  // with the library in binFolder that makes it and the function to call there.
  WriteFile(registry,
            "[HKEY_LOCAL_MACHINE\\Software\\KVR\\Orvasto]\nClientPath=" + o.folder + "\nServerPath=" + o.folder +
                "\nProfileType=0\n\n"
                "[HKEY_LOCAL_MACHINE\\Software\\RUPX\\Halvern]\nGoAhead=0\n\n"
                "[HKEY_CLASSES_ROOT\\PelmarWorkCenter.Manager]\nLibrary=" + o.binFolder +
                "/libpelmar_manager.so\nFactory=CreateAutomationObject\n\n"
                "[HKEY_CLASSES_ROOT\\Tallyqs.Class1]\nLibrary=" + o.binFolder +
                "/Tallyqs.so\nFactory=CreateAutomationObject\n\n"
                "[HKEY_CLASSES_ROOT\\Outlook.Application]\nLibrary=" + o.binFolder +
                "/MailClient.so\nFactory=CreateAutomationObject\n\n"
                "[HKEY_CLASSES_ROOT\\KVRFAX.APP]\nLibrary=" + o.binFolder +
                "/KVRFax.so\nFactory=CreateAutomationObject\n");
  return registry;
}
