/*
 * Builds ZIP archives in memory, byte by byte. For each entry MakeZip appends a header and the
 * data to the output and collects a matching directory record, then it adds the directory and the
 * end record behind all entries. Names, flags and modes go in unchecked, so that tests can make
 * archives a reader should refuse.
 */
#include "clientupdate/zip_writer.h"

#include <zlib.h>

#include <fstream>

namespace {

// Low byte first, as ZIP requires: 0x0304 is written as 04 03.
void U16(std::string& b, uint32_t v) {
  b += char(v & 0xFF);
  b += char((v >> 8) & 0xFF);
}
void U32(std::string& b, uint32_t v) {
  U16(b, v & 0xFFFF);
  U16(b, v >> 16);
}

std::string Deflated(const std::string& data) {
  z_stream z{};
  // Negative window bits give raw deflate data without the zlib header and trailer, which ZIP
  // entries do not have.
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case, so one deflate call with Z_FINISH completes the stream.
  std::string out(deflateBound(&z, uLong(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = uInt(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

int Num(const std::string& s, size_t at, size_t n) { return std::stoi(s.substr(at, n)); }

}  // namespace

std::string MakeZip(const std::vector<ZipEntrySpec>& entries) {
  std::string out, central;
  for (const auto& e : entries) {
    std::string packed = e.deflate ? Deflated(e.data) : e.data;
    uint32_t crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())));
    if (e.badCrc) crc ^= 1;
    // Seconds are stored halved, so an odd second is lost: 12:00:01 is stored as 12:00:00.
    uint16_t time = uint16_t(Num(e.mark, 8, 2) << 11 | Num(e.mark, 10, 2) << 5 | Num(e.mark, 12, 2) / 2);
    // For 2024-03-01: 44 << 9 | 3 << 5 | 1 = 22625.
    uint16_t date = uint16_t((Num(e.mark, 0, 4) - 1980) << 9 | Num(e.mark, 4, 2) << 5 | Num(e.mark, 6, 2));
    // Taken before the header is appended, because the directory record must point at its first
    // byte.
    uint32_t offset = uint32_t(out.size());
    auto common = [&](std::string& b) {
      U16(b, 20);
      U16(b, e.flags);
      U16(b, e.deflate ? 8 : 0);
      U16(b, time);
      U16(b, date);
      U32(b, crc);
      U32(b, uint32_t(packed.size()));
      U32(b, uint32_t(e.data.size()));
      U16(b, uint32_t(e.name.size()));
      U16(b, 0);
    };
    U32(out, 0x04034b50);
    common(out);
    out += e.name + packed;
    U32(central, 0x02014b50);
    // Host 3 in the high byte means Unix and makes readers take the mode from the upper half of
    // the external attributes.
    U16(central, e.unixMode ? (3 << 8 | 20) : 20);
    common(central);
    U16(central, 0);  // comment
    U16(central, 0);  // disk
    U16(central, 0);  // internal attributes
    U32(central, e.unixMode << 16);
    U32(central, offset);
    central += e.name;
  }
  uint32_t start = uint32_t(out.size());
  out += central;
  U32(out, 0x06054b50);
  U16(out, 0);
  U16(out, 0);
  U16(out, uint32_t(entries.size()));
  U16(out, uint32_t(entries.size()));
  U32(out, uint32_t(central.size()));
  U32(out, start);
  U16(out, 0);
  return out;
}

bool WriteZip(const std::string& path, const std::vector<ZipEntrySpec>& entries) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << MakeZip(entries);
  return bool(f);
}
