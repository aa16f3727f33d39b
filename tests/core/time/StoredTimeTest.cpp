#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/time/DateTimeHelper.h"
#include "core/time/StoredTime.h"
#include "tests/support/TestEngine.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using testsupport::TestEngine;

namespace {

const DateTime kRight(2026, 12, 20, 5, 27, 22, DateTimeKind::Utc);
const DateTime kAhead(2090, 1, 1, 0, 0, 0, DateTimeKind::Utc);

// A five-minute cooldown started while the clock answered 2090, read after it came back.
TEST(StoredTimeTest, AStampWrittenAheadOfAClockThatMovedBackWaitsItsFullLengthFromNow) {
  TestEngine e;
  const double full = 300;
  std::string start = DateTimeHelper::DateTimeToText(kAhead);
  // While the clock runs ahead the wait counts down as usual.
  EXPECT_DOUBLE_EQ(StoredTime::RemainingSeconds(StoredTime::Settle(start, kAhead.AddSeconds(100)), full,
                                                kAhead.AddSeconds(100)),
                   200);
  EXPECT_EQ(DateTimeHelper::DateTimeParse(start), kAhead) << "a stamp in the past is left as it is";

  // Back on the right time: the stamp becomes now and the wait never exceeds its length.
  DateTime now = kRight;
  DateTime started = StoredTime::Settle(start, now);
  EXPECT_EQ(started, now);
  EXPECT_EQ(DateTimeHelper::DateTimeParse(start), now) << "the saved text follows, so the wait moves on";
  EXPECT_DOUBLE_EQ(StoredTime::RemainingSeconds(started, full, now), full);

  now = now.AddSeconds(299);
  EXPECT_DOUBLE_EQ(StoredTime::RemainingSeconds(StoredTime::Settle(start, now), full, now), 1);
  now = now.AddSeconds(2);
  EXPECT_DOUBLE_EQ(StoredTime::RemainingSeconds(StoredTime::Settle(start, now), full, now), 0);

  // Jumping forward again only makes the wait end sooner, never later.
  now = kAhead;
  EXPECT_DOUBLE_EQ(StoredTime::RemainingSeconds(StoredTime::Settle(start, now), full, now), 0);
  EXPECT_EQ(StoredTime::Elapsed(kAhead, kRight), TimeSpan::Zero());
  EXPECT_EQ(StoredTime::Elapsed(kRight, kAhead), kAhead - kRight);
}

TEST(StoredTimeTest, EveryStoredFormIsBoundedByNowAndPinnedToWhatADateHolds) {
  TestEngine e;
  const DateTime now = kRight;
  struct TickCase {
    std::int64_t stored;
    std::int64_t expected;
  };
  const TickCase ticks[] = {
      {kRight.AddHours(-1).Ticks(), kRight.AddHours(-1).Ticks()},
      {kAhead.Ticks(), now.Ticks()},
      {INT64_MAX, now.Ticks()},
      {-5, 0},
  };
  for (const auto& c : ticks) {
    SCOPED_TRACE(c.stored);
    std::int64_t stored = c.stored;
    EXPECT_EQ(StoredTime::SettleTicks(stored, now).Ticks(), c.expected);
    EXPECT_EQ(stored, c.expected);
  }

  const std::int64_t nowFileTime = now.ToFileTimeUtc();
  const std::int64_t fileTimes[] = {kAhead.ToFileTimeUtc(), INT64_MAX};
  for (std::int64_t stored : fileTimes) {
    SCOPED_TRACE(stored);
    EXPECT_EQ(StoredTime::SettleFileTime(stored, now), now);
    EXPECT_EQ(stored, nowFileTime);
  }
  std::int64_t negative = -1;
  EXPECT_EQ(StoredTime::SettleFileTime(negative, now).ToFileTimeUtc(), 0);

  // A text nobody can read: the earliest date as before, or now where that is asked for.
  std::string unreadable = "not a date";
  EXPECT_EQ(StoredTime::Settle(unreadable, now), DateTime::MinValue());
  EXPECT_EQ(StoredTime::SettleOrNow(unreadable, now), now);
  EXPECT_EQ(DateTimeHelper::DateTimeParse(unreadable), now);
  std::string empty;
  EXPECT_EQ(StoredTime::SettleOrNow(empty, now), now);
  EXPECT_DOUBLE_EQ(StoredTime::RemainingSeconds(now, -5, now), 0) << "a negative length waits for nothing";
}

// An expiry saved in Unix seconds: a UTC moment converts as it stands, a local one through the
// device's offset; an expiry more than one full wait ahead (a clock that ran ahead, a damaged
// file) is not trusted, and what is left of a wait never leaves 0..full.
TEST(StoredTimeTest, AnExpiryInUnixSecondsIsTrustedOnlyWithinOneWaitFromNow) {
  TestEngine t;
  t->settings.Set("device.utcOffsetMinutes", 120);
  const std::int64_t now = StoredTime::UnixSeconds(kRight);
  EXPECT_EQ(now, 1797744442);
  EXPECT_EQ(StoredTime::UnixSeconds(DateTime(2026, 12, 20, 7, 27, 22, DateTimeKind::Local)), now);
  EXPECT_EQ(StoredTime::UnixSeconds(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)), -1);

  struct Case {
    std::int64_t expiry;
    bool trusted;
    std::int64_t left;
  };
  const std::int64_t full = 100;
  const Case cases[] = {
      {0, false, 0},                  // never set
      {-5, false, 0},                 // damaged
      {now - 1, true, 0},             // over
      {now + 40, true, 40},
      {now + full, true, full},
      {now + full + 1, false, full},  // from a clock that ran ahead
      {INT64_MAX, false, full},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredTime::TrustedExpiry(c.expiry, now, full).has_value(), c.trusted) << c.expiry;
    EXPECT_EQ(StoredTime::SecondsUntil(c.expiry, now, full), c.left) << c.expiry;
  }
}

}  // namespace
