// The host stand-in loading the real plug-in, as a separate program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "platform/os/temp_folders.h"
#include "support/test_install.h"

namespace {

// The status stays -1 when the program could not be started or did not exit by itself; otherwise
// it is the exit code. The text holds both output streams.
struct HostRun {
  int status = -1;
  std::string out;
};

// The command goes through the shell, so the arguments are split at blanks and the environment is
// given as NAME=value words in front of the program. Each call uses a temporary folder of its own
// for the installation, so two runs share just what the caller passes in.
HostRun Orvasto(const std::string& args, const std::string& env = "") {
  os::TPrivateTempFolder folder;
  std::string cmd = env + " " + TestInstall::BinDir() + "/orvasto --install " + folder.Path() + "/host --plugin " +
                    TestInstall::BinDir() + "/FXMR19C.so " + args + " 2>&1";
  HostRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // The output is read to its end before waiting, because a program blocked on a full pipe would
  // never exit. The result is a wait status and not an exit code: an exit with 2 has to be
  // unpacked to give 2.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// True when the lines appear in the output in this order.
bool InOrder(const std::string& out, std::initializer_list<const char*> lines) {
  size_t at = 0;
  for (const char* l : lines) {
    at = out.find(l, at);
    if (at == std::string::npos) return false;
    // Moving past the match makes each entry look for a later place, so two equal entries need two
    // occurrences in the output.
    at += std::string(l).size();
  }
  return true;
}

TEST(HostRoundTrip, OpensShowsHidesAndClosesTheForm) {
  HostRun r = Orvasto("--params 796,QVTest60,QVTest60");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(InOrder(r.out, {"notify 256", "OpenForm -> 0", "GetVersion -> 890830-1.4.1.0", "notify 272",
                              "notify 288", "ShowFormModal -> 2", "notify 304", "round trip complete"}))
      << r.out;
}

TEST(HostRoundTrip, AnUnreachableServerClosesTheFormAndTellsTheHost) {
  // Nothing is expected to listen on port 1 of this loopback address, so the connection fails
  // without a real server being involved. The host still ends with 0: the failed opening is
  // reported, not fatal.
  HostRun r = Orvasto("--server 127.0.0.2:1 --params 796,QVTest60,QVTest60");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(InOrder(r.out, {"notify 256", "OpenForm -> -1", "notify 304", "dialog: mtError", "round trip complete"}))
      << r.out;
  // InOrder says nothing about lines in between, so the absence of the notification that follows a
  // successful opening needs a search of its own.
  EXPECT_EQ(r.out.find("notify 272"), std::string::npos) << r.out;
}

TEST(HostRoundTrip, AHostThatFreesTheControllerInItsDestroyNotification) {
  HostRun r = Orvasto("--free-on-destroy --params 796,QVTest60,QVTest60");
  // The program has to run on to a normal exit after its controller is gone; a crash would show as
  // another status or -1.
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(InOrder(r.out, {"notify 304", "controller freed inside the destroy notification",
                              "round trip complete"}))
      << r.out;
}

// The host's commands on a fresh demo database: pages exported, vouchers printed.
TEST(HostCommands, ExportAndPrintDisposalVouchers) {
  os::TPrivateTempFolder folder;
  const std::string db = folder.Path() + "/db", out = folder.Path() + "/out", spool = folder.Path() + "/spool";
  // The database and both folders have to exist before the first run, and all three runs below
  // share them.
  ASSERT_EQ(std::system((TestInstall::BinDir() + "/tallyqs-demodb --out " + db + " >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system(("mkdir -p " + out + " " + spool).c_str()), 0);
  const std::string env = "TALLYQS_DATABASE=" + db + "/system.db KV_SPOOL_DIR=" + spool;

  // The path argument is a prefix: "C401-" followed by the page number and the extension gives
  // C401-1.pdf, which pdfinfo must be able to read.
  HostRun e = Orvasto("--params 796,QVTest60,QVTest60 --command 11 --arg [C401,20240301001] --arg 3 --arg " + out +
                          "/C401- --arg 96",
                      env);
  EXPECT_TRUE(InOrder(e.out, {"OpenForm -> 0", "ExecuteCommand 11 -> 0"})) << e.out;
  EXPECT_EQ(std::system(("pdfinfo " + out + "/C401-1.pdf >/dev/null 2>&1").c_str()), 0) << e.out;

  // The voucher type is typed into the form before the command runs. With the preview flag false
  // the pages go to the spool folder as print-0001.pdf.
  HostRun p = Orvasto("--params 796,QVTest60,QVTest60 --type edtTC001=C401 --command 5 --arg false", env);
  EXPECT_TRUE(InOrder(p.out, {"typed edtTC001 = C401", "ExecuteCommand 5 -> 0"})) << p.out;
  EXPECT_EQ(std::system(("pdfinfo " + spool + "/print-0001.pdf >/dev/null 2>&1").c_str()), 0) << p.out;

  // Printed vouchers are counted: the same run again finds no unprinted one.
  HostRun again = Orvasto("--params 796,QVTest60,QVTest60 --type edtTC001=C401 --command 5 --arg false", env);
  EXPECT_TRUE(InOrder(again.out, {"ExecuteCommand 5 -> -1", "dialog: mtWarning"})) << again.out;
}

TEST(HostRoundTrip, BadCommandLinesAreRefused) {
  // One value instead of the three used elsewhere is refused with exit code 2 and the usage text,
  // before a form is opened.
  HostRun r = Orvasto("--params 796");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("usage:"), std::string::npos);
}

}  // namespace
