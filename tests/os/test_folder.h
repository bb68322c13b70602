// A private folder for one test, with helpers to put files in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/os/temp_folders.h"

class TestFolder {
 public:
  TestFolder() { EXPECT_TRUE(folder_.Valid()); }
  const std::string& Path() const { return folder_.Path(); }
  std::string operator/(const std::string& name) const { return Path() + "/" + name; }

  void Write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of this statement, so the content is written out when
    // Write returns; an existing file is replaced.
    std::ofstream(*this / name, std::ios::binary) << content;
  }
  void MakeFolder(const std::string& name) const { ::mkdir((*this / name).c_str(), 0700); }

 private:
  os::TPrivateTempFolder folder_;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
