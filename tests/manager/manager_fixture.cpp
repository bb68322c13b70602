/*
 * Prepares what a manager test runs on: a demo database and a registry file for the whole suite,
 * and new automation objects for each test. SetUpTestSuite writes both into one folder. SetUp then
 * points the registry and the environment at them before it calls NewManager, because the object
 * is created through that registry file. The database is shared, so rows that a test adds must be
 * removed again.
 */
#include "manager_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "peers/appserver/demo_database.h"
#include "platform/automation/ole_objects.h"
#include "platform/os/registry.h"
#include "platform/rtl/codepage.h"

TestFolder* ManagerTest::folder_ = nullptr;
std::string ManagerTest::catalogue_;

namespace {

std::string BinDir() {
  if (const char* d = std::getenv("KV_BIN_DIR")) return d;
  // Without KV_BIN_DIR the library is looked for beside the running test program.
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

}  // namespace

void ManagerTest::SetUpTestSuite() {
  folder_ = new TestFolder;
  catalogue_ = tallyqs::BuildDemoDatabase(folder_->Path() + "/db");
  folder_->Write("registry.ini", "[HKEY_CLASSES_ROOT\\PelmarWorkCenter.Manager]\n"
                                 "Library=" + BinDir() + "/libpelmar_manager.so\n"
                                 "Factory=CreateAutomationObject\n");
}

void ManagerTest::TearDownTestSuite() {
  delete folder_;
  folder_ = nullptr;
}

void ManagerTest::SetUp() {
  os::SetRegistryFile(*folder_ / "registry.ini");
  setenv("TALLYQS_DATABASE", catalogue_.c_str(), 1);
  // A policy script named by an earlier test would otherwise reach this manager too.
  unsetenv("KV_MANAGER_F2_SCRIPT");
  manager = NewManager();
  counter = manager.Call("Com_Counter");
  validator = manager.Call("Com_Validator");
  f2 = manager.Call("Com_F2Window");
}

void ManagerTest::TearDown() { os::SetRegistryFile(""); }

std::string ManagerTest::CompanyFile(const std::string& company) { return folder_->Path() + "/db/" + company + ".db"; }

Variant ManagerTest::NewManager() { return CreateOleObject("PelmarWorkCenter.Manager"); }

std::string Utf8(const Variant& v) {
  EXPECT_TRUE(v.IsEmptyOrNull() || v.VarType() == varString) << Variant::TypeName(v.VarType());
  return rtl::ToUtf8(VarToStr(v), rtl::CP_GB2312);
}
