/*
 * Pins the exact strings returned by the time formatters and the capitals helper, including what
 * each format drops.
 */
#include "screens/infostrip/InfoStripTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace UI::Info::Texts;

TEST(InfoStripTexts, TimersKeepTheirOwnFormats) {
  struct Case {
    float seconds;
    const char* duplicate;  // whole seconds, cut not rounded
    const char* cooldown;   // hours, minutes, seconds without leading zeros; no days
    const char* clock;      // two-digit minutes and seconds; no hours
  };
  // 90061 seconds are 86400 + 3600 + 60 + 1, so a dropped day leaves 1h 1m 1s rather than 25h, and
  // the clock drops the hour as well.
  for (const Case& c : {Case{42.7f, "42s", "0h 0m 42s", "00:42"},
                        Case{0.4f, "0s", "0h 0m 0s", "00:00"},
                        Case{3725.5f, "3725s", "1h 2m 5s", "02:05"},
                        Case{90061.0f, "90061s", "1h 1m 1s", "01:01"}}) {
    EXPECT_EQ(DuplicateTime(c.seconds), c.duplicate) << c.seconds;
    EXPECT_EQ(CooldownTime(c.seconds), c.cooldown) << c.seconds;
    EXPECT_EQ(ClockTime(engine::TimeSpan::FromSeconds(c.seconds)), c.clock) << c.seconds;
  }
}

TEST(InfoStripTexts, ChainNamesGoToCapitalsInEitherLanguage) {
  EXPECT_EQ(Upper("Flowers 2"), "FLOWERS 2");
  // In UTF-8 these Polish letters take two bytes each, so converting byte by byte would not
  // capitalise them.
  EXPECT_EQ(Upper("kwiaty łąkowe, żółć"), "KWIATY ŁĄKOWE, ŻÓŁĆ");
  EXPECT_EQ(Upper(""), "");
}

}  // namespace
