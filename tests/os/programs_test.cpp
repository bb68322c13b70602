/*
 * Runs small system programs to check how the process functions start them, wait and report.
 * RunProgram and RunProgramOutput wait for the end, StartProgram does not. Started tells whether
 * the program ran at all; ExitCode and Signal count only then, and Error holds the reason
 * otherwise.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "os/test_folder.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"

TEST(Programs, RunWithAnArgumentVectorAndExitStatus) {
  os::TProgramResult r = os::RunProgram("/bin/sh", {"-c", "exit 3"});
  EXPECT_TRUE(r.Started);
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Signal, 0);
  // $$ is the shell's own process id, so the shell ends itself by signal 9.
  r = os::RunProgram("/bin/sh", {"-c", "kill -9 $$"});
  EXPECT_TRUE(r.Started);
  EXPECT_EQ(r.Signal, 9);
}

TEST(Programs, ArgumentsAreNeverReadAsCommands) {
  TestFolder t;
  os::TProgramResult r = os::RunProgram("/usr/bin/touch", {"a; touch b", "$(touch c)"}, t.Path());
  ASSERT_TRUE(r.Started) << r.Error;
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_TRUE(os::FileExists(t / "a; touch b"));
  EXPECT_TRUE(os::FileExists(t / "$(touch c)"));
  EXPECT_FALSE(os::FileExists(t / "b"));
  EXPECT_FALSE(os::FileExists(t / "c"));
}

TEST(Programs, StartWithoutWaitingInAWorkFolder) {
  TestFolder t;
  os::TProgramResult r = os::StartProgram("/usr/bin/touch", {"started"}, t.Path());
  ASSERT_TRUE(r.Started) << r.Error;
  // StartProgram returns without waiting, so the file is polled for, up to 500 times 10 ms, about
  // 5 seconds.
  for (int i = 0; i < 500 && !os::FileExists(t / "started"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(os::FileExists(t / "started"));
}

TEST(Programs, FailuresToStartAreReported) {
  os::TProgramResult r = os::RunProgram("touch", {"x"});
  EXPECT_FALSE(r.Started);
  EXPECT_NE(r.Error.find("not a full path"), std::string::npos);
  r = os::RunProgram("/nonexistent/program", {});
  EXPECT_FALSE(r.Started);
  EXPECT_FALSE(r.Error.empty());
  r = os::StartProgram("/nonexistent/program", {});
  EXPECT_FALSE(r.Started);
  r = os::RunProgram("/bin/true", {}, "/nonexistent/folder");
  EXPECT_FALSE(r.Started);
  r = os::RunProgram("/bin/true", {}, "Q:\\unmapped");
  EXPECT_FALSE(r.Started);
}

TEST(Programs, StandardOutputIsCollectedUpToItsLimit) {
  std::string out;
  os::TProgramResult r = os::RunProgramOutput("/bin/sh", {"-c", "printf 'one\\ntwo'; read x; echo \"[$x]\"; exit 4"}, out);
  ASSERT_TRUE(r.Started) << r.Error;
  EXPECT_EQ(r.ExitCode, 4);
  EXPECT_EQ(out, "one\ntwo[]\n");  // standard input is empty
  // Each line is "y" and a newline, 2 bytes, so a limit of 10 keeps exactly 5 lines.
  r = os::RunProgramOutput("/bin/sh", {"-c", "yes | head -c 100000"}, out, 10);
  EXPECT_EQ(r.ExitCode, 0);  // the rest was read and dropped, so the program was not blocked
  EXPECT_EQ(out, "y\ny\ny\ny\ny\n");
  // The text still holds the five lines, so this shows that it is emptied even when nothing
  // starts.
  r = os::RunProgramOutput("/nonexistent/program", {}, out);
  EXPECT_FALSE(r.Started);
  EXPECT_TRUE(out.empty());
}
