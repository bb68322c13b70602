// ZIP archives made by the tests: stored or deflated entries with the names,
// times and Unix types the test asks for, honest or not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ZipEntrySpec {
  std::string name;
  std::string data;
  bool deflate = true;
  std::string mark = "20240301120000";  // the entry's time, "YYYYMMDDhhnnss"
  uint32_t unixMode = 0100644;          // type and permission bits; 0: written by a non-Unix host
  uint16_t flags = 0;                   // general-purpose flags (bit 0 encrypted, bit 11 UTF-8 names)
  bool badCrc = false;
};

// The archive's bytes.
std::string MakeZip(const std::vector<ZipEntrySpec>& entries);
// Writes the archive to a file (a file-system path); false when it cannot be written.
bool WriteZip(const std::string& path, const std::vector<ZipEntrySpec>& entries);
