/*
 * Checks that saved date texts read back as the same moment whichever culture wrote them, and that
 * the duration and JSON time records convert to exact numbers. Dates go from DateTime to text
 * under one device culture and back under another, so a setting has to be changed before the call
 * it is meant to affect. The tests that depend on settings or log lines build a TestEngine first
 * and work through it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/time/DateTimeHelper.h"
#include "core/time/JsonDateTime.h"
#include "core/time/SerializableTimeSpan.h"
#include "core/time/TimeData.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

TEST(DateTimeHelperTest, SavedTextsOfEveryCultureReadBack) {
  TestEngine e;
  const DateTime m(2026, 12, 20, 5, 27, 22);
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case cases[] = {
      {"12/20/2026 5:27:22 AM", m},   // en-US, tried first for AM/PM
      {"20.12.2026 05:27:22", m},     // pl-PL and de-DE
      {"20/12/2026 05:27:22", m},     // it-IT and fr-FR
      {"12/20/2026 5:27:22 PM", m.AddHours(12)},
      {"2026-12-20T05:27:22", m},
      {"", DateTime::MinValue()},
      // Ambiguous day and month: the preferred culture decides.
      {"5/12/2026 5:27:22 AM", DateTime(2026, 5, 12, 5, 27, 22)},
      {"05.12.2026 05:27:22", DateTime(2026, 12, 5, 5, 27, 22)},
      {"05/12/2026 05:27:22", DateTime(2026, 12, 5, 5, 27, 22)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeHelper::DateTimeParse(c.text), c.expected) << c.text;
    // Both readers must agree on every row, so an empty text gives the earliest date even from the
    // throwing one.
    EXPECT_EQ(DateTimeHelper::DateTimeParseOrThrow(c.text), c.expected) << c.text;
  }
  // Checked after the loop, so a warning from any row fails the test, the empty text included.
  EXPECT_FALSE(e.log().Contains(LogLevel::Warning, "DateTimeHelper"));
  EXPECT_EQ((std::vector<std::string>{"en-US", "pl-PL", "it-IT", "de-DE", "fr-FR"}), DateTimeHelper::Cultures());
}

TEST(DateTimeHelperTest, AnUnreadableTextIsTheEarliestDateWithAWarning) {
  TestEngine e;
  EXPECT_EQ(DateTimeHelper::DateTimeParse("not a date"), DateTime::MinValue());
  EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "[DateTimeHelper]Could not read the date \"not a date\""));
  // No order of day and month fits, because there is no month 13.
  EXPECT_EQ(DateTimeHelper::DateTimeParse("13/13/2026 10:00:00"), DateTime::MinValue());
  EXPECT_THROW(DateTimeHelper::DateTimeParseOrThrow("not a date"), std::invalid_argument);
}

TEST(DateTimeHelperTest, TextsWrittenUnderEachDeviceCultureReadBackUnderAnother) {
  TestEngine e;
  const DateTime when(2026, 3, 4, 17, 5, 9);  // day and month both valid either way round
  for (const char* writer : {"en-US", "pl-PL", "it-IT", "de-DE", "fr-FR"}) {
    e->settings.Set("device.culture", writer);
    std::string text = DateTimeHelper::DateTimeToText(when);
    for (const char* reader : {"en-US", "pl-PL", "fr-FR"}) {
      // The text is already written, so only the reading side changes; swapping day and month
      // would give 3 April instead of 4 March.
      e->settings.Set("device.culture", reader);
      EXPECT_EQ(DateTimeHelper::DateTimeParse(text), when) << writer << " '" << text << "' read under " << reader;
    }
  }
  // The loops leave fr-FR set, so the culture is chosen again before the exact text is compared.
  e->settings.Set("device.culture", "pl-PL");
  EXPECT_EQ(DateTimeHelper::DateTimeToText(when), "04.03.2026 17:05:09");
}

TEST(DateTimeHelperTest, ADeviceWithAnEmptyCultureReadsBackWhatItWrote) {
  TestEngine e;
  e->settings.Set("device.culture", "");
  // Month and day both valid either way round, and an afternoon: the cases a wrong reading
  // would turn into another moment.
  for (const DateTime when : {DateTime(2026, 3, 4, 17, 5, 9), DateTime(2026, 12, 1, 0, 0, 1)}) {
    const std::string text = DateTimeHelper::DateTimeToText(when);
    EXPECT_EQ(DateTimeHelper::DateTimeParse(text), when) << text;
    e->settings.Set("device.culture", "pl-PL");
    EXPECT_EQ(DateTimeHelper::DateTimeParse(text), when) << text << " read after the culture changed";
    // Puts the setting back so that the second date is written under the same one as the first.
    e->settings.Set("device.culture", "");
  }
}

TEST(DurationRecordsTest, SecondsAndSpans) {
  TimeData t(1, 2, 3);
  EXPECT_EQ(t.TimeInSeconds(), 3723);
  EXPECT_EQ(t.ToTimeSpan(), TimeSpan::FromSeconds(3723));
  EXPECT_EQ(TimeData(1000, 59, 59).TimeInSeconds(), 3603599);
  EXPECT_EQ(TimeData().TimeInSeconds(), 0);
  // Minutes and seconds of 60 are summed as they are, not rejected: 48 * 3600 + 60 * 60 + 60 =
  // 176460.
  EXPECT_EQ((SerializableTimeSpan{48, 60, 60}).GetWholeSeconds(), 176460);
  EXPECT_EQ((SerializableTimeSpan{0, 1, 30}).GetWholeSeconds(), 90);
}

TEST(DurationRecordsTest, JsonDateTimeHoldsAUtcFileTime) {
  TestEngine e;
  e->settings.Set("device.utcOffsetMinutes", 60);
  // The offset of 60 minutes must be set before this conversion, which turns 06:27:22 local into
  // 05:27:22 UTC.
  JsonDateTime j = DateTime(2026, 12, 20, 6, 27, 22, DateTimeKind::Local);
  EXPECT_TRUE(e.log().Contains("Converted to JDT"));
  EXPECT_EQ(j.value, DateTime(2026, 12, 20, 5, 27, 22).Ticks() - DateTime::FileTimeOffsetTicks);
  DateTime back = j;
  EXPECT_TRUE(e.log().Contains("Converted to time"));
  // The way back stays in UTC, so the hour is 5 and not the local 6 that went in.
  EXPECT_EQ(back, DateTime(2026, 12, 20, 5, 27, 22));
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
}

}  // namespace
