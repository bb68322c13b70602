// Reading ZIP archives held in memory: the central directory with every
// entry checked, and an entry's bytes (stored or deflated) checked against
// its size and CRC. No ZIP64, no encryption, no multi-disk archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvdownload {

// Bounds on what an archive may hold.
inline constexpr size_t kMaxArchiveBytes = size_t(256) << 20;
inline constexpr uint64_t kMaxUnpackedBytes = uint64_t(1) << 30;
inline constexpr size_t kMaxEntries = 10000;

struct TZipEntry {
  std::string name;                // as the archive writes it
  std::vector<std::string> steps;  // the checked relative name, UTF-8 steps
  bool folder = false;
  uint16_t method = 0;  // 0 stored, 8 deflated
  uint32_t crc = 0;
  uint32_t packedSize = 0;
  uint32_t size = 0;
  size_t dataOffset = 0;  // where the packed bytes start
  uint16_t dosDate = 0, dosTime = 0;
  uint32_t mode = 0;  // Unix permission bits when the archive has them, else 0
};

// Reads an archive file (a file-system path) of at most kMaxArchiveBytes.
bool ReadArchiveFile(const std::string& fsPath, std::string& bytes, std::string& error);

// The entries of an archive. False with the reason when the archive is
// malformed or any entry is refused: a name that leaves the folder (see
// relative_names.h), a link, a device or other special file, encryption, an
// unknown method, a name used both as a file and as a folder, or more than
// the bounds allow.
bool ReadZipDirectory(const std::string& archive, std::vector<TZipEntry>& entries, std::string& error);

// The unpacked bytes of a file entry.
bool ExtractEntry(const std::string& archive, const TZipEntry& entry, std::string& out, std::string& error);

// Opens and reads the archive at fsPath: its entries, or the reason.
bool OpenZipArchive(const std::string& fsPath, std::string& bytes, std::vector<TZipEntry>& entries, std::string& error);

}  // namespace kvdownload
