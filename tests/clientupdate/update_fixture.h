// The client file update on a host installation: the option-form fixture's
// host (registry, OrvastoC.ini, C_KVBIN with the update library) with the
// update switched on, an update source folder that the registry names, the
// server configuration's program folders, and the manager's file list.
// The host program is taken to lie in the host folder, so the update log is
// written there.
#pragma once

#include <string>
#include <vector>

#include "clientupdate/zip_writer.h"
#include "option_form_fixture.h"
#include "os/test_folder.h"

// Modification marks of an old local file and of the server's newer one.
inline constexpr const char* kOldMark = "20000101000000";
inline constexpr const char* kNewMark = "20240301120000";

class ClientUpdateTest : public OptionFormTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The host folder (no trailing "/") and the update source folder.
  std::string Host() const { return install->Folder() + "/host"; }
  std::string Source() const { return work / "source"; }

  // The registry's update key: its "GoAhead" value as given, or no key at all.
  void SetSwitch(const std::string& goAhead);
  void RemoveUpdaterKey();
  // The [WorkDLLPath] folders of OrvastoS.ini (relative ones are under the host folder).
  void UseProgramFolders(const std::vector<std::string>& folders);
  // The manager's file list names this file (for manager objects made from now on).
  void ListFile(const std::string& name, const std::string& mark, const std::string& path);
  // An archive "<file>" in the update source (a path below it, "/" separated).
  void PutArchive(const std::string& file, const std::vector<ZipEntrySpec>& entries);
  // A file that exists with the given content and modification mark.
  static void WriteFileAt(const std::string& path, const std::string& content, const std::string& mark);
  static std::string MarkOf(const std::string& path);  // "YYYYMMDDhhnnss", "" when missing

  // The lines of today's update log.
  std::vector<std::string> UpdateLog() const;
  // True when an archive of that name lies in a temporary folder of this user.
  static bool ArchiveLeftInTemp(const std::string& archiveName);

  TestFolder work;

 private:
  std::string registry_;  // the installation's registry text
  std::string fileList_;
};
