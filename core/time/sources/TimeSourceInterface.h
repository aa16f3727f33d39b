#pragma once
// What the time sources need from the game clock, in one place: a date, the source interface
// the network time manager asks, and the device culture's date parser. They come from the
// clock (engine/time/DateTime.h, core/time/ITimeSource.h) when it is in the build; until then
// small stand-ins of the same shape fill the gap, so the sources never change either way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#if __has_include("core/time/ITimeSource.h") && __has_include("engine/time/DateTime.h")
#define LF_TIME_SOURCES_USE_CLOCK 1
#include "core/time/ITimeSource.h"
#include "engine/time/DateTime.h"
#else
#define LF_TIME_SOURCES_USE_CLOCK 0
#endif

namespace Studio::Time {

inline constexpr std::int64_t kTicksPerMillisecond = 10000;
inline constexpr std::int64_t kTicksPerSecond = 10000000;
inline constexpr std::int64_t kTicksPerDay = 864000000000LL;

// Ticks of a calendar date and time (proleptic Gregorian, UTC).
std::int64_t CalendarTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millisecond = 0);

#if LF_TIME_SOURCES_USE_CLOCK

using engine::DateTime;

inline DateTime DateTimeFromTicks(std::int64_t ticks) { return DateTime(ticks, engine::DateTimeKind::Utc); }
inline std::int64_t TicksOf(const DateTime& d) { return d.Ticks(); }
inline std::optional<DateTime> ParseWithDeviceCulture(const std::string& text) { return DateTime::TryParse(text); }
inline DateTime ToUniversalTime(const DateTime& d) { return d.ToUniversalTime(); }

#else

// A moment as 100-ns ticks since 0001-01-01 00:00:00, UTC.
struct DateTime {
  std::int64_t ticks = 0;
  bool operator==(const DateTime&) const = default;
};

inline DateTime DateTimeFromTicks(std::int64_t ticks) { return DateTime{ticks}; }
inline std::int64_t TicksOf(const DateTime& d) { return d.ticks; }

// Reads a date and time the way the device culture's parser reads the ISO form; none when it is
// not one. A text with a UTC offset gives that moment; a text without one is taken as written.
std::optional<DateTime> ParseWithDeviceCulture(const std::string& text);
// The moment in UTC; the stand-in device clock is UTC, so a parsed date already is.
inline DateTime ToUniversalTime(const DateTime& d) { return d; }

class ITimeSource {
 public:
  virtual ~ITimeSource() = default;
  // Asks for the current UTC time; exactly one of the two actions answers, unless the request
  // is cancelled first.
  virtual void RequestTime(std::function<void(DateTime)> onSuccess, std::function<void()> onFailed) = 0;
  // Forgets the actions of the request under way, which then reports nothing.
  virtual void CancelRequest() = 0;
};

#endif

}  // namespace Studio::Time
