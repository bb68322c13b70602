/*
 * Checks the process-wide date and time settings and the names of user and program.
 * RegionalSettings keeps its values until ResetRegionalSettings reads the environment again, so a
 * changed variable counts only after a reset. The settings are shared by the whole process, and
 * the test clears its variables at the end.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/os/process_info.h"
#include "platform/os/regional_settings.h"

TEST(RegionalSettings, DefaultsAndEnvironment) {
  unsetenv("KV_DATE_SEPARATOR");
  unsetenv("KV_TIME_SEPARATOR");
  unsetenv("KV_SHORT_DATE_FORMAT");
  unsetenv("KV_LONG_TIME_FORMAT");
  os::ResetRegionalSettings();
  EXPECT_EQ(os::RegionalSettings().DateSeparator, '/');
  EXPECT_EQ(os::RegionalSettings().TimeSeparator, ':');
  EXPECT_EQ(os::RegionalSettings().ShortDateFormat, "yyyy/mm/dd");
  EXPECT_EQ(os::RegionalSettings().LongTimeFormat, "hh:nn:ss");
  // Only the first character of this variable counts, so "-." gives a dash.
  setenv("KV_DATE_SEPARATOR", "-.", 1);
  setenv("KV_TIME_SEPARATOR", ".", 1);
  setenv("KV_SHORT_DATE_FORMAT", "d/m/yyyy", 1);
  setenv("KV_LONG_TIME_FORMAT", "h:nn", 1);
  os::ResetRegionalSettings();
  EXPECT_EQ(os::RegionalSettings().DateSeparator, '-');
  EXPECT_EQ(os::RegionalSettings().TimeSeparator, '.');
  EXPECT_EQ(os::RegionalSettings().ShortDateFormat, "d/m/yyyy");
  EXPECT_EQ(os::RegionalSettings().LongTimeFormat, "h:nn");
  os::RegionalSettings().DateSeparator = '.';  // changed at run time for the whole process
  EXPECT_EQ(os::RegionalSettings().DateSeparator, '.');
  for (const char* v : {"KV_DATE_SEPARATOR", "KV_TIME_SEPARATOR", "KV_SHORT_DATE_FORMAT", "KV_LONG_TIME_FORMAT"})
    unsetenv(v);
  os::ResetRegionalSettings();
  EXPECT_EQ(os::RegionalSettings().DateSeparator, '/');
}

TEST(ProcessInfo, UserAndProgram) {
  passwd* pw = getpwuid(geteuid());
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(os::UserName(), pw->pw_name);
  AnsiString exe = os::ExecutableFileName();
  // The text /test_os has 8 characters, so this compares the end of the path.
  EXPECT_EQ(exe.substr(exe.size() - 8), "/test_os");
  os::SetExecutableFileName("/opt/host/orvasto");
  EXPECT_EQ(os::ExecutableFileName(), "/opt/host/orvasto");
  // An empty name removes the override and brings the real path back.
  os::SetExecutableFileName("");
  EXPECT_EQ(os::ExecutableFileName(), exe);
}
