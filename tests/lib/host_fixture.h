// A test host: a private folder with the host's installation folder in it, a
// copy of a registry fixture that names it (KV_REGISTRY points at the copy),
// and copies of INI fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "os/test_folder.h"
#include "platform/os/file_names.h"
#include "platform/os/files.h"
#include "platform/os/registry.h"

inline std::string FixturePath(const std::string& name) {
  const char* src = std::getenv("KV_SOURCE_DIR");
  EXPECT_NE(src, nullptr) << "KV_SOURCE_DIR is not set";
  return std::string(src ? src : ".") + "/tests/fixtures/config/" + name;
}

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetRegistryFile("");
    folder.MakeFolder("Host");
    UseRegistry("registry.ini");
  }
  void TearDown() override { unsetenv("KV_REGISTRY"); }

  // The host folder as the registry names it (no trailing "\").
  std::string Host() const { return folder / "Host"; }

  void UseRegistry(const std::string& fixture, const std::string& profileType = "0",
                   const std::string& host = "") {
    std::string text = ReadWhole(FixturePath(fixture));
    ASSERT_FALSE(text.empty()) << fixture;
    Replace(text, "@HOST@", host.empty() ? Host() : host);
    Replace(text, "@PROFILETYPE@", profileType);
    folder.Write("registry.ini", text);
    setenv("KV_REGISTRY", (folder / "registry.ini").c_str(), 1);
  }

  // Copies an INI fixture to a file under the host folder.
  void CopyIni(const std::string& fixture, const std::string& target) {
    std::string text = ReadWhole(FixturePath(fixture));
    ASSERT_FALSE(text.empty()) << fixture;
    ASSERT_TRUE(os::ForceDirectories(os::ExtractFilePath(Host() + "/" + target)));
    folder.Write("Host/" + target, text);
  }

  TestFolder folder;

 private:
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
      text.replace(p, from.size(), to);
  }
};
