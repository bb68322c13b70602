/*
 * Parses a ZIP archive held in one string and unpacks single entries from it. OpenZipArchive loads
 * the bytes and ReadZipDirectory walks the central directory, refusing the whole archive at the
 * first bad entry. ExtractEntry does no bounds checks of its own: it relies on the offsets and
 * sizes that ReadEntry checked, so it must get the same bytes and an entry from a successful
 * directory read. Failures return false with the reason in error.
 */
#include "zip_archive.h"

#include <sys/stat.h>
#include <zlib.h>

#include <fstream>
#include <set>

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "relative_names.h"

namespace kvdownload {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kEndSize = 22, kCentralSize = 46, kLocalSize = 30;
constexpr uint16_t kUtf8Flag = 1 << 11, kEncryptedFlag = 1;
constexpr int kUnixHost = 3;

// Little-endian, so the bytes 50 4B give 0x4B50. Neither reader checks bounds; callers make sure
// that the bytes exist.
uint16_t U16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t U32(const std::string& b, size_t at) { return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16; }

bool Fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

// The end-of-directory record: searched from the end, behind a comment of at most 64 KB.
bool FindEnd(const std::string& a, size_t& at) {
  if (a.size() < kEndSize) return false;
  size_t lowest = a.size() > kEndSize + 0xFFFF ? a.size() - kEndSize - 0xFFFF : 0;
  // The test sees p before the decrement: for 100 bytes the first position tried is 78 and the
  // last is 0. The comment length must reach exactly to the end of the data, so signature bytes
  // that merely occur inside a comment are normally passed over.
  for (size_t p = a.size() - kEndSize + 1; p-- > lowest;)
    if (U32(a, p) == kEndSignature && p + kEndSize + U16(a, p + 20) == a.size()) {
      at = p;
      return true;
    }
  return false;
}

bool NameToUtf8(const std::string& name, uint16_t flags, std::string& utf8) {
  if (flags & kUtf8Flag) {
    utf8 = name;
    return true;
  }
  try {
    utf8 = rtl::ToUtf8(name, rtl::SystemCodePage());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Checks one central-directory entry and fills `e`; `at` moves to the next.
bool ReadEntry(const std::string& a, size_t& at, TZipEntry& e, std::string& error) {
  // The size test comes first because U32 would otherwise read past the end.
  if (at + kCentralSize > a.size() || U32(a, at) != kCentralSignature)
    return Fail(error, "a damaged archive directory");
  uint16_t madeBy = U16(a, at + 4), flags = U16(a, at + 8);
  e.method = U16(a, at + 10);
  e.dosTime = U16(a, at + 12);
  e.dosDate = U16(a, at + 14);
  e.crc = U32(a, at + 16);
  e.packedSize = U32(a, at + 20);
  e.size = U32(a, at + 24);
  size_t nameLen = U16(a, at + 28), extraLen = U16(a, at + 30), commentLen = U16(a, at + 32);
  uint32_t external = U32(a, at + 38), local = U32(a, at + 42);
  if (at + kCentralSize + nameLen + extraLen + commentLen > a.size()) return Fail(error, "a damaged archive directory");
  e.name = a.substr(at + kCentralSize, nameLen);
  // From here at is on the next entry; the checks below use only values already read.
  at += kCentralSize + nameLen + extraLen + commentLen;

  const std::string what = "the entry \"" + e.name + "\": ";
  // In ZIP, 0xFFFFFFFF in these fields says that the real value is in a ZIP64 extra field.
  if (e.packedSize == 0xFFFFFFFF || e.size == 0xFFFFFFFF || local == 0xFFFFFFFF)
    return Fail(error, what + "ZIP64 archives are not supported");
  if (flags & kEncryptedFlag) return Fail(error, what + "encrypted");
  std::string utf8, reason;
  if (!NameToUtf8(e.name, flags, utf8)) return Fail(error, what + "a name that is no text of the system code page");
  if (!SplitRelativeName(utf8, e.steps, reason)) return Fail(error, what + reason);
  e.folder = !utf8.empty() && (utf8.back() == '/' || utf8.back() == '\\');
  // For Unix hosts the upper half of external is the file mode: 0x81A40000 gives octal 100644, a
  // regular file with mode 0644. Type 0 means that none was recorded and is accepted. The mask
  // 0777 drops the set-user-ID, set-group-ID and sticky bits.
  if ((madeBy >> 8) == kUnixHost) {
    uint32_t type = (external >> 16) & S_IFMT;
    if (type == S_IFLNK) return Fail(error, what + "a link");
    if (type != 0 && type != S_IFREG && type != S_IFDIR) return Fail(error, what + "not a regular file");
    if (type == S_IFDIR) e.folder = true;
    e.mode = (external >> 16) & 0777;
  }
  if (!e.folder && e.method != 0 && e.method != 8) return Fail(error, what + "an unknown packing method");
  if (!e.folder && e.method == 0 && e.packedSize != e.size) return Fail(error, what + "a damaged entry");

  if (size_t(local) + kLocalSize > a.size() || U32(a, local) != kLocalSignature)
    return Fail(error, what + "a damaged entry");
  // The local header has its own name and extra lengths, which may differ from the central ones,
  // so the data start comes from here: a header at 0 with a 5-byte name and no extra field gives
  // 35.
  e.dataOffset = size_t(local) + kLocalSize + U16(a, local + 26) + U16(a, local + 28);
  // This bound is what lets ExtractEntry read packedSize bytes without a further check.
  if (e.dataOffset + e.packedSize > a.size()) return Fail(error, what + "a damaged entry");
  return true;
}

// The first count steps as one lower-case text, so names that differ only in case meet in the
// sets.
std::string Key(const std::vector<std::string>& steps, size_t count) {
  std::vector<std::string> head(steps.begin(), steps.begin() + count);
  return rtl::LowerCase(JoinSteps(head));
}

}  // namespace

bool ReadArchiveFile(const std::string& fsPath, std::string& bytes, std::string& error) {
  std::ifstream in(fsPath, std::ios::binary | std::ios::ate);
  if (fsPath.empty() || !in) return Fail(error, "the archive cannot be opened");
  // The file was opened at its end, so tellg gives the size, and the limit is applied before
  // memory is taken.
  std::streamoff size = in.tellg();
  if (size < 0 || size_t(size) > kMaxArchiveBytes) return Fail(error, "the archive is too big");
  bytes.assign(size_t(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return Fail(error, "the archive cannot be read");
  return true;
}

// On failure entries may still hold those read before the bad one; use them only after true.
bool ReadZipDirectory(const std::string& a, std::vector<TZipEntry>& entries, std::string& error) {
  entries.clear();
  size_t end = 0;
  if (!FindEnd(a, end)) return Fail(error, "not a ZIP archive");
  if (U16(a, end + 4) != 0 || U16(a, end + 6) != 0) return Fail(error, "multi-disk archives are not supported");
  size_t count = U16(a, end + 10), at = U32(a, end + 16);
  if (count > kMaxEntries) return Fail(error, "too many entries");
  uint64_t total = 0;
  std::set<std::string> files, folders;  // lower-case names, for names used both ways
  for (size_t i = 0; i < count; ++i) {
    TZipEntry e;
    if (!ReadEntry(a, at, e, error)) return false;
    // The sum uses the declared sizes, so an oversized archive is refused before anything is
    // unpacked. ExtractEntry later holds each entry to its declared size.
    total += e.size;
    if (total > kMaxUnpackedBytes) return Fail(error, "the archive unpacks to too much");
    // Parents count as folders even without an entry of their own. A file with steps a, b, c.txt
    // adds a and a with b to folders and its full name to files; a folder entry adds its full name
    // to folders too.
    for (size_t n = 1; n < e.steps.size() + (e.folder ? 1 : 0); ++n) folders.insert(Key(e.steps, n));
    if (!e.folder) files.insert(Key(e.steps, e.steps.size()));
    entries.push_back(std::move(e));
  }
  // Done after the loop because a file may be listed before or after the entry that uses its name
  // as a folder.
  for (const auto& f : files)
    if (folders.count(f)) return Fail(error, "the name \"" + f + "\" is both a file and a folder");
  return true;
}

bool ExtractEntry(const std::string& a, const TZipEntry& e, std::string& out, std::string& error) {
  const std::string what = "the entry \"" + e.name + "\": ";
  out.assign(e.size, '\0');
  if (e.method == 0) {
    out = a.substr(e.dataOffset, e.size);
  } else {
    z_stream z{};
    // Negative window bits select raw deflate data, which is how ZIP stores it, without a zlib
    // header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return Fail(error, what + "cannot be unpacked");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(a.data() + e.dataOffset));
    z.avail_in = e.packedSize;
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = e.size;
    // One call must finish the stream. Output is capped at e.size, so data that unpacks to more
    // does not end with Z_STREAM_END, and data that unpacks to less fails the produced test.
    int rc = inflate(&z, Z_FINISH);
    uLong produced = z.total_out;
    inflateEnd(&z);
    if (rc != Z_STREAM_END || produced != e.size) return Fail(error, what + "a damaged entry");
  }
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data()), uInt(out.size()));
  if (crc != e.crc) return Fail(error, what + "the check sum does not match");
  return true;
}

bool OpenZipArchive(const std::string& fsPath, std::string& bytes, std::vector<TZipEntry>& entries,
                    std::string& error) {
  return ReadArchiveFile(fsPath, bytes, error) && ReadZipDirectory(bytes, entries, error);
}

}  // namespace kvdownload
