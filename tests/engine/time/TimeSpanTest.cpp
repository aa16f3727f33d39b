/*
 * Checks a time span that counts in ticks of 100 ns: building it from parts and reading it back,
 * arithmetic that stops at the two extremes, and conversion to text. The tests share no state;
 * each builds its spans in place and compares them by value, tick count or printed form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/time/TimeSpan.h"

using engine::TimeSpan;

namespace {

TEST(TimeSpanTest, ComponentsAndTotals) {
  TimeSpan t(1, 2, 3, 4, 5);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 5);
  // That is 86400 + 7200 + 180 + 4 + 0.005 seconds.
  EXPECT_DOUBLE_EQ(t.TotalSeconds(), 93784.005);
  EXPECT_DOUBLE_EQ(TimeSpan(1, 2, 3).TotalSeconds(), 3723);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  // Components out of their usual range add up.
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromMinutes(90));
  // The sign applies to the whole span, so hours and minutes both read back negative, and
  // Duration() drops it.
  TimeSpan negative = -TimeSpan(1, 2, 3);
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -2);
  EXPECT_EQ(negative.Duration(), TimeSpan(1, 2, 3));
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
  // A millisecond is 10000 ticks, so this is half a tick.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // rounds to the nearest tick
  EXPECT_EQ(TimeSpan::FromSeconds(10) * 1.5, TimeSpan::FromSeconds(15));
  EXPECT_EQ(TimeSpan::FromSeconds(10) / 4, TimeSpan::FromSeconds(2.5));
}

TEST(TimeSpanTest, OverflowStopsAtTheEndsNotWrapped) {
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MinValue() + TimeSpan(-1), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() - TimeSpan(-1), TimeSpan::MaxValue());
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromSeconds(1) * 1e30, TimeSpan::MaxValue());
  // Floating-point division by zero gives an infinity with the dividend's sign, which lands on the
  // matching extreme.
  EXPECT_EQ(TimeSpan::FromSeconds(-1) / 0.0, TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromSeconds(1) / 0.0, TimeSpan::MaxValue());
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  // A billion days is 8.64e20 ticks, beyond a signed 64-bit count; this constructor throws where
  // the factories and operators stop at an end.
  EXPECT_THROW(TimeSpan(1000000000, 0, 0, 0), std::out_of_range);
}

TEST(TimeSpanTest, TextForms) {
  struct Case {
    TimeSpan span;
    const char* format;
    const char* text;
  };
  // The default form shows the day count and the seven-digit fraction only when they are not zero.
  // Custom patterns print no sign: minus 62 seconds as minutes and seconds reads 01:02.
  const Case cases[] = {
      {TimeSpan(), "", "00:00:00"},
      {TimeSpan(1, 2, 3), "c", "01:02:03"},
      {TimeSpan(1, 2, 3, 4, 5), "", "1.02:03:04.0050000"},
      {-TimeSpan::FromSeconds(1.5), "", "-00:00:01.5000000"},
      {TimeSpan(1), "", "00:00:00.0000001"},
      {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
      {TimeSpan(0, 5, 6, 7), "G", "0:05:06:07.0000000"},
      {TimeSpan(0, 5, 6, 7), "hh\\:mm\\:ss", "05:06:07"},
      {TimeSpan(3, 5, 6, 7, 120), "d'd 'h'h 'mm'm 'ss'.'ff", "3d 5h 06m 07.12"},
      {-TimeSpan(0, 1, 2), "mm\\:ss", "01:02"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
  EXPECT_THROW(TimeSpan().ToString("hh:mm"), std::invalid_argument);  // ':' must be escaped
  EXPECT_THROW(TimeSpan().ToString("hhh"), std::invalid_argument);
  EXPECT_THROW(TimeSpan().ToString("'open"), std::invalid_argument);
}

}  // namespace
