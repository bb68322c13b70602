// The folders of the server-side program libraries: the section
// "WorkDLLPath" of the host's server configuration OrvastoS.ini (each folder
// absolute against the host folder, ending in "\"; "S_PKG\" of the host
// folder when the section is empty). Only the folders are read: the database
// settings (and their stored passwords) of the file are not touched.
#pragma once

#include "lib/host_config.h"

class TServerProgramFolders : public TOrvastoIniFields {
 public:
  TServerProgramFolders();

  TStringList WorkDLLPaths;  // empty when the host's key or folder is missing
};
