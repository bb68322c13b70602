/*
 * Checks how CreateOleObject gets from a class name to an object, either through a factory
 * registered in the process or through a library named in the registry. The fixture points the
 * registry at a text file in its own test folder, with one usable entry and one whose library does
 * not exist. Teardown withdraws that path again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "os/test_folder.h"
#include "platform/automation/ole_objects.h"
#include "platform/os/registry.h"
#include "platform/rtl/codepage.h"

namespace {

std::string BinDir() {
  const char* d = std::getenv("KV_BIN_DIR");
  // Without KV_BIN_DIR the library is looked for in the current directory.
  return d ? d : ".";
}

class OleObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("registry.ini", "[HKEY_CLASSES_ROOT\\PelmarWorkCenter.Manager]\n"
                                 "Library=" + BinDir() + "/libpelmar_manager.so\n"
                                 "Factory=CreateAutomationObject\n"
                                 "[HKEY_CLASSES_ROOT\\Broken.Library]\n"
                                 "Library=" + folder.Path() + "/missing.so\n"
                                 "Factory=CreateAutomationObject\n");
    os::SetRegistryFile(folder / "registry.ini");
  }
  void TearDown() override { os::SetRegistryFile(""); }
  TestFolder folder;
};

TEST_F(OleObjects, RegisteredLibraryMakesTheManager) {
  Variant m = CreateOleObject("PelmarWorkCenter.Manager");
  EXPECT_EQ(m.Call("VersionType").AsInteger(), 1);
  Variant text = m.Call("GetMessage", {"E", "000006"});
  EXPECT_EQ(text.VarType(), varString);  // in the database code page, as the server's texts
  EXPECT_NE(text.AsString().find(GB("应用服务器")), std::string::npos);
  Variant counter = m.Call("Com_Counter");
  Variant company = "QVTest60";
  // A by-reference argument needs a named variable that lives until the call returns.
  Variant options = counter.Call("GetSysInfo", {Variant::ByRef(company)});
  EXPECT_EQ(options.DimCount(), 2);
}

TEST_F(OleObjects, UnknownOrBrokenRegistrationsRaiseClearErrors) {
  try {
    CreateOleObject("No.Such.Class");
    FAIL();
  } catch (const EOleException& e) {
    EXPECT_NE(e.Message().find("Invalid class string"), AnsiString::npos);
  }
  // This class is registered, unlike the one above; the failure comes from its missing library
  // file.
  EXPECT_THROW(CreateOleObject("Broken.Library"), EOleException);
}

TEST_F(OleObjects, FactoriesOfTheProcessComeFirst) {
  auto obj = std::make_shared<TDispatchTable>("Local.Thing");
  obj->Method("Answer", [](std::vector<Variant>&) { return Variant(42); });
  // The lambda shares ownership of obj and hands out that same object each time it is called.
  RegisterOleFactory("Local.Thing", [obj] { return obj; });
  // The class was registered as "Local.Thing", so the lookup must ignore case.
  EXPECT_EQ(CreateOleObject("local.thing").Call("Answer").AsInteger(), 42);
  UnregisterOleFactory("Local.Thing");
  EXPECT_THROW(CreateOleObject("Local.Thing"), EOleException);
}

}  // namespace
