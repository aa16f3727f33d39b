#include "core/time/sources/TimeSourceInterface.h"

#include <cctype>

namespace Studio::Time {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::int64_t CalendarTicks(int year, int month, int day, int hour, int minute, int second,
                           int millisecond) {
  std::int64_t y = year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  days += day - 1;
  return days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond +
         millisecond * kTicksPerMillisecond;
}

#if !LF_TIME_SOURCES_USE_CLOCK
namespace {

// Reads exactly `n` digits at `pos`.
bool Digits(const std::string& s, std::size_t& pos, int n, int& out) {
  if (pos + static_cast<std::size_t>(n) > s.size()) return false;
  out = 0;
  for (int i = 0; i < n; ++i) {
    const char c = s[pos + static_cast<std::size_t>(i)];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(n);
  return true;
}

bool Expect(const std::string& s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<DateTime> ParseWithDeviceCulture(const std::string& raw) {
  // Surrounding blanks are allowed, as lenient parsers allow them.
  std::size_t first = raw.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  std::size_t last = raw.find_last_not_of(" \t");
  const std::string s = raw.substr(first, last - first + 1);

  std::size_t pos = 0;
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) ||
      !Expect(s, pos, '-') || !Digits(s, pos, 2, day))
    return std::nullopt;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  std::int64_t fractionTicks = 0;
  if (pos < s.size()) {
    if (s[pos] != 'T' && s[pos] != ' ') return std::nullopt;
    ++pos;
    if (!Digits(s, pos, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, minute))
      return std::nullopt;
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      if (!Digits(s, pos, 2, second)) return std::nullopt;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        std::int64_t scale = kTicksPerSecond / 10;
        std::size_t start = pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
          fractionTicks += (s[pos] - '0') * scale;
          scale /= 10;
          ++pos;
        }
        if (pos == start) return std::nullopt;
      }
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  std::int64_t offsetTicks = 0;
  if (pos < s.size()) {
    if (s[pos] == 'Z') {
      ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
      const int sign = s[pos] == '-' ? -1 : 1;
      ++pos;
      int oh, om = 0;
      if (!Digits(s, pos, 2, oh)) return std::nullopt;
      if (pos < s.size() && s[pos] == ':') ++pos;
      if (pos < s.size() && !Digits(s, pos, 2, om)) return std::nullopt;
      if (oh > 14 || om > 59) return std::nullopt;
      offsetTicks = sign * (oh * 3600LL + om * 60LL) * kTicksPerSecond;
    }
  }
  if (pos != s.size()) return std::nullopt;
  const std::int64_t ticks = CalendarTicks(year, month, day, hour, minute, second) + fractionTicks - offsetTicks;
  if (ticks < 0) return std::nullopt;
  return DateTime{ticks};
}
#endif

}  // namespace Studio::Time
