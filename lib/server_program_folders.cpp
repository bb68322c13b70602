/*
 * Resets the inherited fields, locates the server configuration and, only when it is found, reads
 * and resolves the folder list.
 */
#include "lib/server_program_folders.h"

#include "lib/host_registry.h"
#include "platform/os/ini_file.h"

TServerProgramFolders::TServerProgramFolders() {
  ResetFields();
  if (LocateIniFile(kServerPathValue, "OrvastoS.ini") != TLocateResult::Found) return;
  TIniFile ini(IniFileName);
  ini.ReadSectionValues("WorkDLLPath", WorkDLLPaths);
  ResolveWorkDLLPaths(WorkDLLPaths, "S_PKG\\");
}
