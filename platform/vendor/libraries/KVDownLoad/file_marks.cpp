/*
 * Turns digit marks, file modification times and ZIP date fields into time_t values, so that they
 * can be compared directly. Marks and ZIP fields are read as local time through one shared helper,
 * and the comparison looks up the local file's time itself.
 */
#include "file_marks.h"

#include <sys/stat.h>

#include <cstdio>

namespace kvdownload {
namespace {

time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace

std::optional<time_t> ParseMark(const std::string& mark) {
  std::string digits;
  for (char c : mark)
    if (c >= '0' && c <= '9') digits += c;
  // Separators are already gone, so "2024/03/01" counts as 8 digits. The fixed length also keeps
  // each stoi below within range.
  if (digits.size() != 8 && digits.size() != 14) return std::nullopt;
  auto num = [&](size_t pos, size_t len) { return std::stoi(digits.substr(pos, len)); };
  int month = num(4, 2), day = num(6, 2);
  int hour = digits.size() == 14 ? num(8, 2) : 0, minute = digits.size() == 14 ? num(10, 2) : 0,
      second = digits.size() == 14 ? num(12, 2) : 0;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return LocalTime(num(0, 4), month, day, hour, minute, second);
}

std::string FormatMark(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                tm.tm_min, tm.tm_sec);
  return buf;
}

std::optional<time_t> FileTime(const std::string& fsPath) {
  struct stat st;
  if (fsPath.empty() || ::stat(fsPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mtime;
}

TFileState CompareWithServer(time_t server, const std::string& fsPath) {
  std::optional<time_t> local = FileTime(fsPath);
  // With a server time of 100, a local time of 98 is Older and 99 is UpToDate.
  if (!local) return TFileState::Missing;
  // Archives keep times to two seconds: only a clear difference counts.
  return *local + 2 <= server ? TFileState::Older : TFileState::UpToDate;
}

// Date 0x5861 and time 0x6000 give 2024-03-01 12:00:00; seconds are stored halved.
time_t FromDosTime(uint16_t date, uint16_t time) {
  return LocalTime(1980 + (date >> 9), (date >> 5) & 0x0F, date & 0x1F, time >> 11, (time >> 5) & 0x3F,
                   (time & 0x1F) * 2);
}

}  // namespace kvdownload
