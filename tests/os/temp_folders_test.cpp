/*
 * Checks where temporary folders are made, with which mode, and when they go. The placement tests
 * steer the choice through XDG_RUNTIME_DIR and TMPDIR, set for one scope by ScopedEnv and pointed
 * at a TestFolder, and ModeOf reads back the permission bits.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "os/test_folder.h"
#include "platform/os/files.h"
#include "platform/os/temp_folders.h"

namespace {

mode_t ModeOf(const std::string& path) {
  // lstat looks at a link itself, so a symlink does not pass for the folder it points to. If the
  // call fails, the zeroed struct yields mode 0.
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (had_) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // An unset variable and an empty one are kept apart, so a variable that did not exist is
    // removed again.
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  std::string old_;
};

}  // namespace

TEST(TempFolders, PrivateFoldersAreMode0700AndRemovedWithTheirContents) {
  std::string path;
  {
    os::TPrivateTempFolder f;
    ASSERT_TRUE(f.Valid());
    path = f.Path();
    EXPECT_EQ(ModeOf(path), 0700u);
    ASSERT_TRUE(os::ForceDirectories(path + "/sub"));
    ASSERT_TRUE(os::AppendToFile(path + "/sub/attachment.pdf", "x"));
  }
  EXPECT_FALSE(os::DirectoryExists(path));
  AnsiString run = os::RunTempFolder();
  ASSERT_FALSE(run.empty());
  EXPECT_EQ(os::RunTempFolder(), run);
  EXPECT_EQ(ModeOf(run), 0700u);
}

TEST(TempFolders, AnOpenRuntimeFolderIsNotUsed) {
  TestFolder t;
  t.MakeFolder("open");
  ::chmod((t / "open").c_str(), 0755);
  t.MakeFolder("tmp");
  // Declared after t, so both variables are restored before the folder they name is removed.
  ScopedEnv xdg("XDG_RUNTIME_DIR", t / "open");
  ScopedEnv tmp("TMPDIR", t / "tmp");
  os::TPrivateTempFolder f;
  ASSERT_TRUE(f.Valid());
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(f.Path().rfind(t / "tmp/kv-", 0), 0u) << f.Path();
  AnsiString user = os::UserTempPath();
  EXPECT_EQ(user, t / ("tmp/kv-" + std::to_string(::geteuid())));
  EXPECT_EQ(ModeOf(user), 0700u);
}

TEST(TempFolders, TheUsersFolderMustBeARealPrivateFolderOfTheUser) {
  TestFolder t;
  t.MakeFolder("tmp");
  t.MakeFolder("elsewhere");
  ScopedEnv xdg("XDG_RUNTIME_DIR", "");
  ScopedEnv tmp("TMPDIR", t / "tmp");
  std::string expected = t / ("tmp/kv-" + std::to_string(::geteuid()));
  // A planted link of that name is refused.
  ASSERT_EQ(::symlink((t / "elsewhere").c_str(), expected.c_str()), 0);
  EXPECT_EQ(os::UserTempPath(), "");
  ::unlink(expected.c_str());
  // A folder that others may enter is refused too.
  ::mkdir(expected.c_str(), 0777);
  ::chmod(expected.c_str(), 0777);
  EXPECT_EQ(os::UserTempPath(), "");
  ::rmdir(expected.c_str());
  // With the name free again, the folder is created.
  EXPECT_EQ(os::UserTempPath(), expected);
}

TEST(TempFolders, TheRuntimeFolderIsPreferred) {
  TestFolder t;
  ScopedEnv xdg("XDG_RUNTIME_DIR", t.Path());  // a private folder of ours
  EXPECT_EQ(os::UserTempPath(), t / "kv");
  os::TPrivateTempFolder f;
  EXPECT_EQ(f.Path().rfind(t / "kv-", 0), 0u) << f.Path();
}
