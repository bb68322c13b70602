/*
 * Loads the small test module from the folder in KV_BIN_DIR, calls its function and maps code
 * addresses back to the file that holds them. LoadModule accepts full paths only and returns null
 * on failure, with the reason in LastModuleError. The tests need that variable and the built files
 * in that folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/os/file_names.h"
#include "platform/os/modules.h"
#include "platform/os/process_info.h"

namespace {

std::string BinDir() {
  const char* d = std::getenv("KV_BIN_DIR");
  return d ? d : "";
}

// Its address lies in the test program itself, so looking it up must give the executable's name.
int LocalFunction() { return 1; }

}  // namespace

TEST(Modules, LoadByFullPathAndKnowTheirOwnFileName) {
  ASSERT_FALSE(BinDir().empty());
  std::string path = BinDir() + "/KvTestModule.so";
  os::TModuleHandle m = os::LoadModule(path);
  ASSERT_NE(m, nullptr) << os::LastModuleError();
  auto answer = reinterpret_cast<int (*)()>(os::GetModuleSymbol(m, "KvTestModuleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(os::ModuleFileNameOf(reinterpret_cast<const void*>(answer)), path);
  EXPECT_EQ(os::GetModuleSymbol(m, "NoSuchSymbol"), nullptr);
  EXPECT_FALSE(os::LastModuleError().empty());
  os::FreeModule(m);
}

TEST(Modules, AWindowsStyleNameIsFoundIgnoringCase) {
  os::TModuleHandle m = os::LoadModule(BinDir() + "\\kvtestmodule.SO");
  ASSERT_NE(m, nullptr) << os::LastModuleError();
  os::FreeModule(m);
}

TEST(Modules, BareNamesAndRelativePathsAreRefused) {
  // A bare name like libc.so.6 would otherwise go through the system's library search, so it is
  // refused even though such a library may exist.
  for (const char* name : {"KvTestModule.so", "libc.so.6", "./KvTestModule.so", "bin\\KvTestModule.so", ""}) {
    EXPECT_EQ(os::LoadModule(name), nullptr) << name;
    EXPECT_NE(os::LastModuleError().find("not a full path"), std::string::npos) << name;
  }
  EXPECT_EQ(os::LoadModule(BinDir() + "/NoSuchModule.so"), nullptr);
}

TEST(Modules, ModulePathOfLinkedLibrariesAndOfTheProgram) {
  AnsiString runtime = os::ModuleFileNameOf(reinterpret_cast<const void*>(&os::LoadModule));
  EXPECT_EQ(runtime, BinDir() + "/libkvrt.so");
  AnsiString program = os::ModuleFileNameOf(reinterpret_cast<const void*>(&LocalFunction));
  EXPECT_EQ(program, os::ExecutableFileName());
  EXPECT_EQ(os::ExtractFileName(program), "test_os");
  EXPECT_EQ(os::ModuleFileNameOf(nullptr), "");
}
