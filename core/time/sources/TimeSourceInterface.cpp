/*
 * Turns calendar dates into ticks by counting whole days since 1 January of year 1, and uses that
 * count to set the bounds an answer must lie between.
 */
#include "core/time/sources/TimeSourceInterface.h"

namespace Studio::Time {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` runs from 1 to 12 and indexes the table directly.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::int64_t CalendarTicks(int year, int month, int day, int hour, int minute, int second,
                           int millisecond) {
  std::int64_t y = year - 1;
  // Days in the full years before this one, leap days included: for 2020, y is 2019 and 736935 +
  // 504 - 20 + 5 gives 737424.
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  days += day - 1;
  return days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond +
         millisecond * kTicksPerMillisecond;
}

bool IsAcceptedNetworkTime(const DateTime& t) {
  static const std::int64_t kEarliest = CalendarTicks(2020, 1, 1);
  static const std::int64_t kLatest = CalendarTicks(2100, 1, 1);
  // The kind does not move an answer by years; ticks are compared as given.
  return TicksOf(t) >= kEarliest && TicksOf(t) < kLatest;
}

}  // namespace Studio::Time
