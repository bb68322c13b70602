/*
 * Turns day-count values into calendar dates, times and formatted text, and dates and times back
 * into such values. DaysFromCivil and CivilFromDays count from 1970-01-01; the encode and decode
 * functions shift by kUnixEpochOffset, and for dates the Try forms report a value out of range
 * while the others raise EConvertError. Day and time are read from the double separately, by
 * DayNumber and TimeMilliseconds. FormatDateTime builds a Formatter, which decodes the value once
 * and then walks the pattern. The replaceable clock behind Now is the only changeable state, kept
 * under g_clockMutex.
 */
#include "platform/rtl/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/rtl/exceptions.h"

namespace rtl {
namespace {

// Day 0 of the runtime (1899-12-30) counted from 1970-01-01.
constexpr int64_t kUnixEpochOffset = 25569;
// Day numbers of 0001-01-01 and 9999-12-31 in the runtime's count.
constexpr int64_t kMinDay = -693593;
constexpr int64_t kMaxDay = 2958465;

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as months of the year before, so the leap day falls at the end of
  // the counted year. For 1970-01-01 that gives y 1969, era 4, yoe 369, doy 306 and doe 135080,
  // hence 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil: z 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which is day 1 of
// January; the last line moves the year from 1969 to 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// NaN must be refused first, as it would pass both range comparisons. Truncation goes toward zero,
// so -1.25 is day -1, 1899-12-29.
bool DayNumber(TDateTime dt, int64_t& day) {
  if (!std::isfinite(dt)) return false;
  double t = std::trunc(dt);
  if (t < kMinDay || t > kMaxDay) return false;
  day = static_cast<int64_t>(t);
  return true;
}

int64_t TimeMilliseconds(TDateTime dt) {
  if (!std::isfinite(dt)) return 0;
  double frac = std::fabs(dt - std::trunc(dt));
  int64_t ms = std::llround(frac * kMSecsPerDay);
  // Rounding could reach a full day: 0.999999999 gives 86400000, which is held at 86399999
  // (23:59:59.999) so that the hour never becomes 24.
  return ms >= kMSecsPerDay ? kMSecsPerDay - 1 : ms;
}

TDateTime SystemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  TDateTime d = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  int64_t dayMs = (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000LL + ms % 1000;
  return d + static_cast<double>(dayMs) / kMSecsPerDay;
}

std::mutex g_clockMutex;
std::function<TDateTime()> g_clock;

const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

AnsiString Digits(int64_t v, int width) {
  AnsiString s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

class Formatter {
 public:
  Formatter(TDateTime dt, const TFormatSettings& fs) : fs_(fs) {
    // A date out of range formats as zeros instead of raising; weekday_ then falls back to 1
    // because it indexes the day names.
    if (!TryDecodeDate(dt, year_, month_, day_)) year_ = month_ = day_ = 0;
    int64_t ms = TimeMilliseconds(dt);
    hour_ = static_cast<int>(ms / 3600000);
    min_ = static_cast<int>(ms / 60000 % 60);
    sec_ = static_cast<int>(ms / 1000 % 60);
    msec_ = static_cast<int>(ms % 1000);
    int64_t day;
    weekday_ = DayNumber(dt, day) ? DayOfWeek(dt) : 1;
  }

  void Run(std::string_view p, int depth) {
    size_t i = 0;
    while (i < p.size()) {
      char c = p[i];
      // Quoted text ends at the same quote character or, without one, at the end of the pattern.
      // It does not touch lastLetter_, so the mm in hh'h'mm still means minutes.
      if (c == '\'' || c == '"') {
        size_t close = p.find(c, i + 1);
        if (close == std::string_view::npos) close = p.size();
        out_.append(p.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
      char l = Lower(c);
      size_t run = 1;
      while (i + run < p.size() && Lower(p[i + run]) == l) ++run;
      bool letter = l >= 'a' && l <= 'z';
      // "m" right after an hour (separators between do not count) means minutes.
      if (l == 'm' && lastLetter_ == 'h') l = 'n';
      // Storing the changed letter ends the effect of the hour: in hh:mm mm the first mm is
      // minutes and the second the month.
      if (letter) lastLetter_ = l;
      switch (l) {
        case 'd':
          // Letters beyond a cap are not consumed, so they start a new field: seven d's write
          // ShortDateFormat and then the day number.
          if (run > 6) run = 6;
          if (run <= 2) out_ += Digits(day_, static_cast<int>(run));
          else if (run == 3) out_ += kShortDays[weekday_ - 1];
          else if (run == 4) out_ += kLongDays[weekday_ - 1];
          else Nested(fs_.ShortDateFormat, depth);
          break;
        case 'm':
          if (run > 4) run = 4;
          if (run <= 2) out_ += Digits(month_, static_cast<int>(run));
          else if (month_ >= 1) out_ += (run == 3 ? kShortMonths : kLongMonths)[month_ - 1];
          break;
        case 'y':
          out_ += run <= 2 ? Digits(year_ % 100, 2) : Digits(year_, 4);
          break;
        case 'h':
          if (run > 2) run = 2;
          out_ += Digits(hour_, static_cast<int>(run));
          break;
        case 'n':
          if (run > 2) run = 2;
          out_ += Digits(min_, static_cast<int>(run));
          break;
        case 's':
          if (run > 2) run = 2;
          out_ += Digits(sec_, static_cast<int>(run));
          break;
        case 'z':
          run = run >= 3 ? 3 : 1;
          out_ += Digits(msec_, static_cast<int>(run));
          break;
        case 't':
          if (run > 2) run = 2;
          Nested(run == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, depth);
          break;
        case 'c':
          run = 1;
          Nested(fs_.ShortDateFormat, depth);
          if (hour_ || min_ || sec_ || msec_) {
            out_ += ' ';
            Nested(fs_.LongTimeFormat, depth);
          }
          break;
        case '/':
          run = 1;
          out_ += fs_.DateSeparator;
          break;
        case ':':
          run = 1;
          out_ += fs_.TimeSeparator;
          break;
        default:
          run = 1;
          out_ += c;
          break;
      }
      i += run;
    }
  }

  // A format named by a pattern letter; formats naming formats go no deeper.
  void Nested(const AnsiString& format, int depth) {
    // Stops a format that names itself: ShortDateFormat set to ddddd runs at depths 1 and 2 and
    // then writes nothing.
    if (depth < 2) Run(format, depth + 1);
  }

  AnsiString Result() { return std::move(out_); }

 private:
  const TFormatSettings& fs_;
  int year_, month_, day_, hour_, min_, sec_, msec_, weekday_;
  char lastLetter_ = 0;
  AnsiString out_;
};

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A wrong month fails through DaysInMonth, whose 0 is below any valid day. out is left untouched
// on failure.
bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return false;
  out = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochOffset);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return false;
  out = static_cast<double>((hour * 3600LL + min * 60LL + sec) * 1000LL + msec) / kMSecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime t;
  if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError("Invalid argument to time encode");
  return t;
}

bool TryDecodeDate(TDateTime dt, int& year, int& month, int& day) {
  int64_t n;
  if (!DayNumber(dt, n)) {
    year = month = day = 0;
    return false;
  }
  CivilFromDays(n - kUnixEpochOffset, year, month, day);
  return true;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
  if (!TryDecodeDate(dt, year, month, day)) throw EConvertError("Invalid date value");
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
  int64_t ms = TimeMilliseconds(dt);
  hour = static_cast<int>(ms / 3600000);
  min = static_cast<int>(ms / 60000 % 60);
  sec = static_cast<int>(ms / 1000 % 60);
  msec = static_cast<int>(ms % 1000);
}

// In the sum, the 7 keeps a negative remainder above zero and the 6 sets the weekday of day 0: n 0
// gives r 6, returned as 7; n -1 gives r 5, returned as 6, a Friday.
int DayOfWeek(TDateTime dt) {
  int64_t n;
  if (!DayNumber(dt, n)) throw EConvertError("Invalid date value");
  // 1899-12-30 was a Saturday (7).
  int64_t r = ((n % 7) + 7 + 6) % 7;
  return static_cast<int>(r) + 1;
}

TDateTime IncMonth(TDateTime dt, int months) {
  int y, m, d;
  DecodeDate(dt, y, m, d);
  // Months are counted from year 0, so carries work in both directions: 2024-01-31 plus 1 gives
  // 24289, that is year 2024 and month 2, and the day drops from 31 to 29.
  int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  int64_t ny = index >= 0 ? index / 12 : (index - 11) / 12;
  int nm = static_cast<int>(index - ny * 12) + 1;
  if (ny < 1 || ny > 9999) throw EConvertError("Invalid argument to date encode");
  int last = DaysInMonth(static_cast<int>(ny), nm);
  TDateTime r = EncodeDate(static_cast<int>(ny), nm, d > last ? last : d);
  double frac = std::fabs(dt - std::trunc(dt));
  // The fraction moves away from zero for days before 1899-12-30, matching how DayNumber and
  // TimeMilliseconds read it: day -30 at 06:00 is -30.25.
  return r >= 0 ? r + frac : r - frac;
}

TDateTime Now() {
  std::function<TDateTime()> clock;
  {
    // The function is copied under the lock but called after its release, so a clock function may
    // itself call SetClock without a deadlock.
    std::lock_guard<std::mutex> lock(g_clockMutex);
    clock = g_clock;
  }
  return clock ? clock() : SystemNow();
}

TDateTime Date() { return std::trunc(Now()); }

void SetClock(std::function<TDateTime()> clock) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  g_clock = std::move(clock);
}

AnsiString FormatDateTime(std::string_view pattern, TDateTime dt, const TFormatSettings& settings) {
  Formatter f(dt, settings);
  f.Run(pattern, 0);
  return f.Result();
}

}  // namespace rtl
