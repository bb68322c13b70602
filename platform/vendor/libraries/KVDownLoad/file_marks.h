// Modification marks and file times of the update library.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace kvdownload {

// The time stamp of a mark (local time): its digits read as year, month, day
// and optionally hour, minute, second (8 or 14 digits); none otherwise.
std::optional<time_t> ParseMark(const std::string& mark);
// "YYYYMMDDhhnnss" of a time (local time).
std::string FormatMark(time_t t);

// The modification time of a file (a file-system path); none when it is no
// regular file.
std::optional<time_t> FileTime(const std::string& fsPath);

enum class TFileState { UpToDate = 0, Missing = 1, Older = 2 };
// How a local file (file-system path) stands against a server time.
TFileState CompareWithServer(time_t server, const std::string& fsPath);

// A ZIP entry's MS-DOS date and time (local time) as a time stamp.
time_t FromDosTime(uint16_t date, uint16_t time);

}  // namespace kvdownload
