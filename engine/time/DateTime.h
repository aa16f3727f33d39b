#pragma once
// DateTime: a calendar moment in 100-ns ticks since 0001-01-01 00:00:00, with a kind that says
// whether it is UTC, the device's local time or unspecified. Comparisons look at the ticks only,
// as saved dates have always been compared. Local time is UTC plus the device's UTC offset
// (setting "device.utcOffsetMinutes", default the machine's current offset).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

class CultureInfo;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
  // Ticks of 1601-01-01, where file times start.
  static constexpr std::int64_t FileTimeOffsetTicks = 504911232000000000LL;

  constexpr DateTime() = default;
  // Throws std::out_of_range when `ticks` lies outside MinValue..MaxValue.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
      : DateTime(year, month, day, hour, minute, second, 0, kind) {}

  // `ticks` pinned to MinValue..MaxValue; for ticks read from a file.
  static DateTime FromTicksClamped(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // Read from the current engine's device clock (the system clock when there is no engine).
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  // The device's offset from UTC.
  static TimeSpan LocalUtcOffset();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // File time: 100-ns intervals since 1601-01-01 UTC. Throw std::out_of_range when outside the
  // representable range (a date before 1601 has no file time).
  static DateTime FromFileTimeUtc(std::int64_t fileTime);
  std::int64_t ToFileTimeUtc() const;

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  engine::DayOfWeek DayOfWeek() const {
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // A result past MinValue or MaxValue stops there (a NaN amount throws std::out_of_range).
  // Fractional amounts are rounded to the nearest tick.
  DateTime Add(TimeSpan span) const;
  DateTime Subtract(TimeSpan span) const;
  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clipped to the end of a shorter month (Jan 31 + 1 month = Feb 28/29). A count
  // beyond +/- 120000 months throws std::out_of_range.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // An unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  // Formats with the device culture, or with `culture`. "" means "G"; see CultureInfo.
  std::string ToString(std::string_view format = {}) const;
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

  // Lenient parsing with the device culture (or `culture`); Parse throws std::invalid_argument.
  static DateTime Parse(std::string_view text);
  static DateTime Parse(std::string_view text, const CultureInfo& culture);
  static std::optional<DateTime> TryParse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text, const CultureInfo& culture);

 private:
  struct Unchecked {};
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
  void Civil(int* year, int* month, int* day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
