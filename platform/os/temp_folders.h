// Temporary folders that only the user can enter (mode 0700).
//
// A private folder is made with a fresh random name (mkdtemp) under
// $XDG_RUNTIME_DIR when that is a folder of the user's own with no rights for
// others, else under $TMPDIR, else under /tmp; it is removed with its contents
// when its owner ends. Files are never written into a shared folder by a
// predictable name.
#pragma once

#include "platform/rtl/strings.h"

namespace os {

class TPrivateTempFolder {
 public:
  TPrivateTempFolder();
  // A private folder inside `parent` (a path text of the system, mapped by
  // MapPath), which must exist.
  explicit TPrivateTempFolder(std::string_view parent);
  ~TPrivateTempFolder();
  TPrivateTempFolder(const TPrivateTempFolder&) = delete;
  TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;

  bool Valid() const { return !path_.empty(); }
  // The folder's full name without a trailing "/"; empty when it could not be made.
  const AnsiString& Path() const { return path_; }

 private:
  AnsiString path_;
};

// The private folder of this run: made at first use, removed when the process
// ends. Empty when it cannot be made.
AnsiString RunTempFolder();

// The user's own lasting temporary folder (what the system calls the temporary
// folder): $XDG_RUNTIME_DIR/kv, else ${TMPDIR:-/tmp}/kv-<uid>, made with mode
// 0700 and used only when it is a real folder of the user's own that nobody
// else may enter. Empty when there is none. No trailing "/".
AnsiString UserTempPath();

}  // namespace os
