/*
 * Turns 100-ns tick counts into calendar dates and back, does date arithmetic, and moves times
 * between UTC and local. Year, Month, Day and AddMonths all split ticks through Civil, while the
 * calendar constructor goes the other way with the same month tables. The public constructors
 * throw on bad input, but arithmetic and zone conversions pin their result to the valid range and
 * use the Unchecked constructor. The current time flows from the device clock through UtcNow to
 * Now and Today. Text goes to and from CultureInfo.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/Clocks.h"
#include "engine/core/Engine.h"
#include "engine/time/CultureInfo.h"

namespace engine {

namespace {

// Entry m is the number of days before month m + 1, so table[month - 1] is a month's start and the
// difference of two neighbours is its length: February is 59 - 31 = 28. The thirteenth entry gives
// December its length and stops the search in Civil.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Counts 365 days for every full year before `year` and adds the leap days among them. For 2001
// that is 730000 + 500 - 20 + 5 = 730485.
std::int64_t DaysBeforeYear(int year) {
  std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// The machine's offset from UTC now, for devices whose setting leaves it open.
TimeSpan MachineUtcOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the conversion fails, local time is taken to equal UTC.
  if (!localtime_r(&now, &local)) return TimeSpan();
  // tm_gmtoff is in seconds east of UTC, so one hour ahead is 3600. It includes daylight saving if
  // that is in force now.
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // The order matters: year and month are checked before DaysInMonth runs, which would otherwise
  // throw its own, different message.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  if (millisecond < 0 || millisecond > 999) throw std::out_of_range("Millisecond must be between 0 and 999.");
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // Days since 0001-01-01, counted from 0. For 2000-03-01: 730119 + 60 + 1 - 1 = 730179.
  std::int64_t days = DaysBeforeYear(year) + table[month - 1] + day - 1;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  Engine* e = Engine::CurrentOrNull();
  std::int64_t ticks = e ? e->deviceClock().UtcTicks() : SystemDeviceClock().UtcTicks();
  return DateTime(ticks, DateTimeKind::Utc);
}

// Now depends on both the device clock and LocalUtcOffset, and its result has kind Local.
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

TimeSpan DateTime::LocalUtcOffset() {
  Engine* e = Engine::CurrentOrNull();
  // The setting wins over the machine. It is looked up on every call, so a changed value applies
  // from the next conversion on.
  if (e && e->settings.Has("device.utcOffsetMinutes"))
    return TimeSpan::FromMinutes(e->settings.GetNumber("device.utcOffsetMinutes"));
  return MachineUtcOffset();
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  // So 1900 is a common year and 2000 a leap year.
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  // IsLeapYear also does the range check on the year here and throws outside 1..9999.
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
  // Taking the offset off the upper limit keeps the addition below from overflowing or passing
  // MaxTicks.
  if (fileTime < 0 || fileTime > MaxTicks - FileTimeOffsetTicks) throw std::out_of_range("Not a valid Win32 FileTime.");
  return DateTime(fileTime + FileTimeOffsetTicks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToFileTimeUtc() const {
  // A Local time is converted first. An Unspecified one is used as it stands, as if it were UTC,
  // although ToUniversalTime would treat it as local.
  std::int64_t ticks = (kind_ == DateTimeKind::Local ? ToUniversalTime() : *this).ticks_ - FileTimeOffsetTicks;
  if (ticks < 0) throw std::out_of_range("Not a valid Win32 FileTime.");
  return ticks;
}

void DateTime::Civil(int* year, int* month, int* day) const {
  // Split the day number into 400-, 100-, 4- and 1-year cycles.
  std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
  // 400 years hold 400 * 365 + 97 leap days = 146097 days. The same sum gives 36524 for a century
  // without its extra leap day and 1461 for four years.
  std::int64_t y400 = n / 146097;
  n -= y400 * 146097;
  std::int64_t y100 = n / 36524;
  // The last day of a 400-year cycle has n = 146096, and 146096 / 36524 is 4. Without the cap,
  // December 31 of 2000 would fall into the next year.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  std::int64_t y4 = n / 1461;
  n -= y4 * 1461;
  std::int64_t y1 = n / 365;
  // The same edge for December 31 of a leap year: 1460 / 365 is 4.
  if (y1 == 4) y1 = 3;
  int y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  n -= y1 * 365;
  if (year) *year = y;
  // The fourth year of a group is a leap year unless it closes a century (y4 is 24), and then only
  // the fourth century counts. 1900 gives y100 = 2 and is common; 2000 gives y100 = 3 and is leap.
  const int* table = (y1 == 3 && (y4 != 24 || y100 == 3)) ? kDaysToMonth366 : kDaysToMonth365;
  // The search ends by December because n is below table[12].
  int m = 1;
  while (n >= table[m]) ++m;
  if (month) *month = m;
  if (day) *day = static_cast<int>(n - table[m - 1] + 1);
}

int DateTime::Year() const {
  int y;
  Civil(&y, nullptr, nullptr);
  return y;
}
int DateTime::Month() const {
  int m;
  Civil(nullptr, &m, nullptr);
  return m;
}
int DateTime::Day() const {
  int d;
  Civil(nullptr, nullptr, &d);
  return d;
}
int DateTime::DayOfYear() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DaysBeforeYear(Year())) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t r;
  // A stored date far in the future must not make every frame that adds to it fail: results
  // past either end stop there.
  if (__builtin_add_overflow(ticks_, ticks, &r)) r = ticks > 0 ? MaxTicks : 0;
  // Catches sums that fit in 64 bits but leave the calendar. The kind is kept.
  return DateTime(std::clamp<std::int64_t>(r, 0, MaxTicks), kind_, Unchecked{});
}

DateTime DateTime::FromTicksClamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind, Unchecked{});
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::Subtract(TimeSpan span) const {
  // INT64_MIN has no positive counterpart, so it is swapped for INT64_MAX, which ends at MaxTicks
  // from any date.
  if (span.Ticks() == INT64_MIN) return AddTicks(INT64_MAX);
  return AddTicks(-span.Ticks());
}

namespace {
std::int64_t UnitsToTicks(double value, double ticksPerUnit) {
  double ticks = std::round(value * ticksPerUnit);
  // NaN would pass through the clamp and make the cast undefined. Infinities are fine, as they are
  // clamped.
  if (std::isnan(ticks)) throw std::out_of_range("Value to add was out of range.");
  // Any amount past the whole range lands on one of its ends once added.
  const double limit = static_cast<double>(DateTime::MaxTicks);
  // The clamp must come before the cast, which is undefined for values beyond 64 bits. As a double
  // the limit rounds up to one tick above MaxTicks, so AddTicks still does the final pinning.
  return static_cast<std::int64_t>(std::clamp(ticks, -limit, limit));
}
}  // namespace

DateTime DateTime::AddMilliseconds(double v) const {
  return AddTicks(UnitsToTicks(v, static_cast<double>(TimeSpan::TicksPerMillisecond)));
}
DateTime DateTime::AddSeconds(double v) const {
  return AddTicks(UnitsToTicks(v, static_cast<double>(TimeSpan::TicksPerSecond)));
}
DateTime DateTime::AddMinutes(double v) const {
  return AddTicks(UnitsToTicks(v, static_cast<double>(TimeSpan::TicksPerMinute)));
}
DateTime DateTime::AddHours(double v) const {
  return AddTicks(UnitsToTicks(v, static_cast<double>(TimeSpan::TicksPerHour)));
}
DateTime DateTime::AddDays(double v) const {
  return AddTicks(UnitsToTicks(v, static_cast<double>(TimeSpan::TicksPerDay)));
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/- 120000.");
  int y, m, d;
  Civil(&y, &m, &d);
  // Months are counted from zero so that division splits them cleanly. November 2024 plus 3 is
  // 24298 + 3 = 24301, giving year 2025 and remainder 1, which is February.
  int total = (y * 12 + (m - 1)) + months;
  int ny = total / 12;
  int nm = total % 12 + 1;
  // These exits must come before DaysInMonth, which throws for such years. A negative total also
  // leaves here, before its meaningless nm is used.
  if (ny < 1) return DateTime(0, kind_, Unchecked{});
  if (ny > 9999) return DateTime(MaxTicks, kind_, Unchecked{});
  int nd = std::min(d, DaysInMonth(ny, nm));
  DateTime date(ny, nm, nd, 0, 0, 0, 0, kind_);
  // The date was built at midnight, so the original time of day is put back, down to the tick.
  return DateTime(date.ticks_ + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/- 10000.");
  // 10000 * 12 is exactly the limit AddMonths accepts. February 29 plus one year becomes February
  // 28 through its clipping.
  return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset in force now is applied whatever the date, so a summer date converted in winter
  // uses the winter offset.
  std::int64_t t = ticks_ - LocalUtcOffset().Ticks();
  // Like the platform's own conversion, a result past either end is pinned there.
  if (t < 0) t = 0;
  if (t > MaxTicks) t = MaxTicks;
  return DateTime(t, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // Mirrors ToUniversalTime, so a round trip restores the ticks unless a result was pinned or the
  // offset changed in between.
  std::int64_t t = ticks_ + LocalUtcOffset().Ticks();
  if (t < 0) t = 0;
  if (t > MaxTicks) t = MaxTicks;
  return DateTime(t, DateTimeKind::Local, Unchecked{});
}

std::string DateTime::ToString(std::string_view format) const { return ToString(format, CultureInfo::Current()); }

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
  return culture.Format(*this, format);
}

DateTime DateTime::Parse(std::string_view text) { return Parse(text, CultureInfo::Current()); }

DateTime DateTime::Parse(std::string_view text, const CultureInfo& culture) {
  // Parse and TryParse share the culture's parser; they differ in that an empty result becomes an
  // exception here.
  if (auto d = culture.TryParse(text)) return *d;
  throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) { return TryParse(text, CultureInfo::Current()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text, const CultureInfo& culture) {
  return culture.TryParse(text);
}

}  // namespace engine
