#pragma once
// TimeSpan: a signed duration in 100-ns ticks, read and built the way game code expects
// (TotalSeconds, FromMinutes, "c" text "[-][d.]hh:mm:ss[.fffffff]").
#include <cstdint>
#include <compare>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10000LL;
  static constexpr std::int64_t TicksPerSecond = 10000000LL;
  static constexpr std::int64_t TicksPerMinute = 600000000LL;
  static constexpr std::int64_t TicksPerHour = 36000000000LL;
  static constexpr std::int64_t TicksPerDay = 864000000000LL;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Components may be out of their usual range (90 minutes is fine); throws
  // std::out_of_range when the total does not fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Rounded to the nearest tick; a value too large stops at MaxValue or MinValue; NaN throws
  // std::invalid_argument.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // A result that does not fit stops at MaxValue or MinValue (so -MinValue is MaxValue).
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  TimeSpan Duration() const;

  TimeSpan operator+(TimeSpan o) const { return Add(o); }
  TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
  TimeSpan operator-() const { return Negate(); }
  TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
  TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "c" (also "" and "t"/"T"): [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF];
  // "G": [-]d:hh:mm:ss.fffffff; otherwise a custom pattern of d, h, hh, m, mm, s, ss, f..., F...,
  // quoted or backslash-escaped literals. Throws std::invalid_argument on a bad pattern.
  std::string ToString(std::string_view format = {}) const;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
