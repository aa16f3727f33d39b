#pragma once
// What the time sources need from the game clock, in one place: a date, the source interface
// the network time manager asks, and the device culture's date parser. Until the clock's own
// DateTime and ITimeSource land, these small stand-ins fill the gap; when they do, this header
// should only forward to them, and the sources stay as they are.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Studio::Time {

// A moment as 100-ns ticks since 0001-01-01 00:00:00, UTC.
struct DateTime {
  std::int64_t ticks = 0;
  bool operator==(const DateTime&) const = default;
};

inline constexpr std::int64_t kTicksPerMillisecond = 10000;
inline constexpr std::int64_t kTicksPerSecond = 10000000;
inline constexpr std::int64_t kTicksPerDay = 864000000000LL;

inline DateTime DateTimeFromTicks(std::int64_t ticks) { return DateTime{ticks}; }
inline std::int64_t TicksOf(const DateTime& d) { return d.ticks; }

// Ticks of a calendar date and time (proleptic Gregorian, UTC).
std::int64_t CalendarTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millisecond = 0);

// Reads a date and time the way the device culture's parser does; none when it is not one. A
// text with a UTC offset gives that moment; a text without one is taken as written.
std::optional<DateTime> ParseWithDeviceCulture(const std::string& text);
// The moment in UTC. The device clock here is UTC, so a parsed date already is.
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

}  // namespace Studio::Time
