#pragma once
// What the time sources need from the game clock, in one place: a date, the source interface
// the network time manager asks, and the device culture's date parser.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/time/ITimeSource.h"
#include "engine/time/DateTime.h"

namespace Studio::Time {

inline constexpr std::int64_t kTicksPerMillisecond = 10000;
inline constexpr std::int64_t kTicksPerSecond = 10000000;
inline constexpr std::int64_t kTicksPerDay = 864000000000LL;

// Ticks of a calendar date and time (proleptic Gregorian, UTC).
std::int64_t CalendarTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millisecond = 0);

using engine::DateTime;

// A time answer is believed only from 2020 up to (not including) 2100: anything else is a broken
// or hostile source, whatever its kind.
bool IsAcceptedNetworkTime(const DateTime& t);

inline DateTime DateTimeFromTicks(std::int64_t ticks) { return DateTime(ticks, engine::DateTimeKind::Utc); }
inline std::int64_t TicksOf(const DateTime& d) { return d.Ticks(); }
inline std::optional<DateTime> ParseWithDeviceCulture(const std::string& text) { return DateTime::TryParse(text); }
inline DateTime ToUniversalTime(const DateTime& d) { return d.ToUniversalTime(); }

}  // namespace Studio::Time
