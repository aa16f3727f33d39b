/*
 * Checks DateTime as a count of ticks from year 1 together with a kind. Constructing a date that
 * does not exist throws, whereas arithmetic and zone conversions that run past either end stop at
 * that end. Conversions and the current time depend on the device's offset and clock, which the
 * engine supplies, so those tests create one first. Comparing two values ignores the kind, which
 * is why it is asserted separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/time/DateTime.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

// The weekday and day of the year are written out by hand, so they check the calendar arithmetic
// independently of the other fields.
struct CivilCase {
  int y, mo, d, h, mi, s, ms;
  DayOfWeek dow;
  int dayOfYear;
};

TEST(DateTimeTest, CalendarFieldsRoundTripThroughTicks) {
  // The rows take in both ends of the range and the leap-year rules. Day 60 is 29 February in 2024
  // but 1 March in 2100, as 31 + 28 + 1 shows, while 2000 is a leap year and has 366 days.
  const CivilCase cases[] = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {2026, 12, 20, 5, 27, 22, 0, DayOfWeek::Sunday, 354},
      {2024, 2, 29, 23, 59, 59, 999, DayOfWeek::Thursday, 60},
      {2100, 3, 1, 12, 0, 0, 0, DayOfWeek::Monday, 60},  // 2100 is not a leap year
      {2000, 12, 31, 1, 2, 3, 4, DayOfWeek::Sunday, 366},
      {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
  };
  for (const auto& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    // Rebuilt from the ticks alone, so the fields below have to be worked out from the count.
    DateTime back(t.Ticks());
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.mo);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.mi);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfWeek(), c.dow);
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
  }
  // The round trip above would still pass if every count were shifted equally; fixed values tie
  // the count to real dates.
  EXPECT_EQ(DateTime(2026, 12, 20, 5, 27, 22).Ticks(), 639333412420000000LL);
  EXPECT_EQ(DateTime(2026, 6, 1, 12, 0, 0).Ticks(), TestEngine::kStartTicks);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), kUnixEpochTicks);
  // A tick is 100 nanoseconds, so a millisecond has 10,000 of them. The last moment therefore lies
  // 9,999 ticks after the final .999.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
}

TEST(DateTimeTest, DatesThatDoNotExistAreRefused) {
  EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 1, 1, 0, 60, 0), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndStopsAtTheEnds) {
  DateTime t(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
  // A day that the target month lacks becomes that month's last: 31 January plus one month is 29
  // February 2024, and minus two months is 30 November 2023.
  EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(t.AddMonths(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(t.AddDays(0.5), DateTime(2024, 1, 31, 22, 0, 0));
  // Fractions count: an hour and a quarter second before 10:00:00 is 08:59:59.750.
  EXPECT_EQ(t.AddSeconds(-3600.25), DateTime(2024, 1, 31, 8, 59, 59, 750));
  EXPECT_EQ(t.AddMinutes(90), t + TimeSpan(1, 30, 0));
  EXPECT_EQ((t + TimeSpan::FromHours(5)) - t, TimeSpan::FromHours(5));
  EXPECT_EQ(t - TimeSpan::FromDays(31), DateTime(2023, 12, 31, 10, 0, 0));
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
  // Equality looks at the moment's ticks only, not at the kind.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));

  // Past either end the result stops there, keeping its kind.
  const DateTime lateUtc = DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc);
  EXPECT_EQ(lateUtc.AddTicks(1), DateTime::MaxValue());
  EXPECT_EQ(lateUtc.AddTicks(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::MinValue(), DateTime::MaxValue());
  // So many seconds do not fit a 64-bit tick count, and converting an out-of-range double to an
  // integer is undefined in C++, so the limit has to be applied before the conversion.
  EXPECT_EQ(DateTime(9999, 12, 31).AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2026, 1, 1).AddTicks(INT64_MIN), DateTime::MinValue());
  // The result is the last moment of the range, not 1 June of the last year.
  EXPECT_EQ(DateTime(9999, 6, 1, 12, 0, 0).AddYears(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime(1, 6, 1).AddMonths(-12), DateTime::MinValue());
  EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromTicksClamped(-5), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromTicksClamped(INT64_MAX), DateTime::MaxValue());
  // NaN lies beyond neither end, so there is no end to stop at and it is refused.
  EXPECT_THROW(DateTime(2026, 1, 1).AddSeconds(std::nan("")), std::out_of_range);
  // A difference between dates may be negative and can span the whole range.
  EXPECT_EQ(DateTime::MinValue() - DateTime::MaxValue(), TimeSpan(-DateTime::MaxTicks));
}

TEST(DateTimeTest, LocalTimeFollowsTheDeviceOffsetSetting) {
  TestEngine e;
  e->settings.Set("device.utcOffsetMinutes", 90);
  DateTime utc(2026, 12, 20, 23, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // 23:00 plus 90 minutes crosses midnight, so the day has to change as well.
  EXPECT_EQ(local, DateTime(2026, 12, 21, 0, 30, 0));
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // Converting to the kind a value already has must leave it alone, or the offset would be applied
  // twice.
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToLocalTime(), local);
  // Unspecified counts as local one way and as UTC the other.
  DateTime plain(2026, 12, 20, 12, 0, 0);
  // With the same 90 minutes, noon taken as local is 10:30 UTC, and noon taken as UTC is 13:30
  // local.
  EXPECT_EQ(plain.ToUniversalTime(), DateTime(2026, 12, 20, 10, 30, 0));
  EXPECT_EQ(plain.ToLocalTime(), DateTime(2026, 12, 20, 13, 30, 0));

  e->settings.Set("device.utcOffsetMinutes", -300);
  // The offset is read at each conversion, so the new setting applies to an existing value: 23:00
  // less five hours is 18:00.
  EXPECT_EQ(utc.ToLocalTime(), DateTime(2026, 12, 20, 18, 0, 0));
  // Conversions past the ends stay at the ends rather than failing.
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

TEST(DateTimeTest, NowAndUtcNowReadTheEngineDeviceClock) {
  TestEngine e;
  e->settings.Set("device.utcOffsetMinutes", 120);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 6, 1, 12, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  // The engine's clock stands at 12:00 UTC, so an offset of 120 minutes gives 14:00, and Today is
  // that local date at midnight.
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 6, 1, 14, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 6, 1));
  e.Step(1.0f);
  // One simulated second moves the clock by exactly one second, however long the step really took.
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 6, 1, 12, 0, 1));
}

TEST(DateTimeTest, FileTimesCountFrom1601Utc) {
  TestEngine e;
  e->settings.Set("device.utcOffsetMinutes", 60);
  EXPECT_EQ(DateTime::FromFileTimeUtc(0), DateTime(1601, 1, 1));
  EXPECT_EQ(DateTime::FromFileTimeUtc(0).Kind(), DateTimeKind::Utc);
  DateTime utc(2026, 12, 20, 5, 27, 22, DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromFileTimeUtc(utc.ToFileTimeUtc()), utc);
  // A local time is converted first.
  EXPECT_EQ(DateTime(2026, 12, 20, 6, 27, 22, DateTimeKind::Local).ToFileTimeUtc(), utc.ToFileTimeUtc());
  // A moment before 1601 would need a negative file time. These conversions throw at their limits
  // instead of stopping there as arithmetic does.
  EXPECT_THROW(DateTime(1600, 12, 31, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc(), std::out_of_range);
  EXPECT_THROW(DateTime::FromFileTimeUtc(-1), std::out_of_range);
  // The count fits a DateTime by itself, but counted from 1601 it would pass the last date.
  EXPECT_THROW(DateTime::FromFileTimeUtc(DateTime::MaxTicks), std::out_of_range);
}

}  // namespace
