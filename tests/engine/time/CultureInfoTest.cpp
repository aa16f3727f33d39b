/*
 * Checks how dates are written and read under each supported culture. Formatting goes from a
 * DateTime and a pattern to text, while parsing accepts a looser range of forms and returns an
 * empty optional when it refuses. The device's culture, offset and current date come from the
 * engine's settings and clock, so tests that depend on them create an engine first. A zone in the
 * text decides whether the result is local or has no stated kind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/time/CultureInfo.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

TEST(CultureInfoTest, GeneralTextOfEachCulture) {
  struct Case {
    const char* culture;
    DateTime when;
    const char* text;
  };
  const DateTime morning(2026, 12, 20, 5, 27, 22);
  // The cultures differ in field order, separators, padding and clock. In en-US there is no
  // padding of month, day or hour, and both noon and midnight are written as 12, so 0:30 becomes
  // 12:30 AM. The empty name gives month first with a padded 24-hour clock.
  const Case cases[] = {
      {"en-US", morning, "12/20/2026 5:27:22 AM"},
      {"pl-PL", morning, "20.12.2026 05:27:22"},
      {"it-IT", morning, "20/12/2026 05:27:22"},
      {"de-DE", morning, "20.12.2026 05:27:22"},
      {"fr-FR", morning, "20/12/2026 05:27:22"},
      {"", morning, "12/20/2026 05:27:22"},
      {"en-US", DateTime(2026, 3, 4, 17, 5, 9), "3/4/2026 5:05:09 PM"},
      {"en-US", DateTime(2026, 3, 4, 12, 0, 0), "3/4/2026 12:00:00 PM"},
      {"en-US", DateTime(2026, 3, 4, 0, 30, 0), "3/4/2026 12:30:00 AM"},
      {"pl-PL", DateTime(2026, 3, 4, 17, 5, 9), "04.03.2026 17:05:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(CultureInfo::Get(c.culture).Format(c.when, "G"), c.text) << c.culture;
}

TEST(CultureInfoTest, StandardAndCustomFormats) {
  TestEngine e;
  e->settings.Set("device.utcOffsetMinutes", 120);
  const CultureInfo& us = CultureInfo::Get("en-US");
  DateTime t(2026, 12, 20, 5, 27, 22, 123, DateTimeKind::Utc);
  EXPECT_EQ(us.Format(t, "d"), "12/20/2026");
  EXPECT_EQ(us.Format(t, "t"), "5:27 AM");
  EXPECT_EQ(us.Format(t, "g"), "12/20/2026 5:27 AM");
  // The "o" format shows the kind through its ending: Z for UTC, the device offset for local time
  // and nothing for a value built from bare ticks. With an offset of 120 minutes, 05:27 becomes
  // 07:27 followed by +02:00.
  EXPECT_EQ(us.Format(t, "o"), "2026-12-20T05:27:22.1230000Z");
  EXPECT_EQ(us.Format(t.ToLocalTime(), "o"), "2026-12-20T07:27:22.1230000+02:00");
  EXPECT_EQ(us.Format(DateTime(t.Ticks()), "o"), "2026-12-20T05:27:22.1230000");
  EXPECT_EQ(us.Format(t, "s"), "2026-12-20T05:27:22");
  EXPECT_EQ(us.Format(t, "u"), "2026-12-20 05:27:22Z");
  EXPECT_EQ(us.Format(t, "yyyy-MM-dd HH:mm:ss.fff"), "2026-12-20 05:27:22.123");
  EXPECT_EQ(us.Format(t, "d/M/yy h:mm tt"), "20/12/26 5:27 AM");
  EXPECT_EQ(CultureInfo::Get("de-DE").Format(t, "dd/MM"), "20.12");  // '/' is the culture's separator
  // F digits drop trailing zeros. With no milliseconds at all, the point before them goes too.
  EXPECT_EQ(us.Format(DateTime(2026, 1, 2), "HH:mm:ss.FFF"), "00:00:00");
  // Quotes and the backslash make letters literal; a bare h would be read as the hour.
  EXPECT_EQ(us.Format(t, "'at' HH\\h"), "at 05h");
  EXPECT_THROW(us.Format(t, "dddd"), std::invalid_argument);
  // A single letter is taken as a standard format, so an unknown one throws instead of being
  // copied into the output.
  EXPECT_THROW(us.Format(t, "q"), std::invalid_argument);
  // DateTime's own ToString uses the device culture.
  e->settings.Set("device.culture", "pl-PL");
  EXPECT_EQ(t.ToString(), "20.12.2026 05:27:22");
}

TEST(CultureInfoTest, LookupAndDeviceCulture) {
  // Lookup ignores case, and the name comes back in its standard spelling.
  EXPECT_EQ(CultureInfo::Get("PL-pl").Name(), "pl-PL");
  EXPECT_EQ(CultureInfo::Find("xx-XX"), nullptr);
  EXPECT_THROW(CultureInfo::Get("xx-XX"), std::invalid_argument);
  TestEngine e;
  EXPECT_EQ(CultureInfo::Current().Name(), "en-US");
  e->settings.Set("device.culture", "fr-FR");
  EXPECT_EQ(CultureInfo::Current().Name(), "fr-FR");
  e->settings.Set("device.culture", "tlh");
  // An unknown culture in the settings falls back to en-US, unlike Get, which throws for a name it
  // does not know.
  EXPECT_EQ(CultureInfo::Current().Name(), "en-US");
}

struct ParseCase {
  const char* culture;
  const char* text;
  // Empty means that the text must be refused.
  std::optional<DateTime> expected;
};

TEST(CultureInfoTest, LenientParsingPerCulture) {
  TestEngine e;  // device date 2026-06-01 for texts without a date or a year
  e->settings.Set("device.utcOffsetMinutes", 0);
  const DateTime m(2026, 12, 20, 5, 27, 22);
  const std::optional<DateTime> no;
  // Missing parts come from the device date: "12/20" takes its year and a bare time its whole day.
  // Separators may vary, but the field order stays that of the culture, so 04/03 is 4 March in
  // pl-PL while 04.03 is 3 April in en-US. A year written first is read the same way everywhere.
  // An AM or PM mark needs a 12-hour culture and an hour that fits it, so 17:27:22 is accepted in
  // en-US without a mark but 13:27:22 PM is not.
  const ParseCase cases[] = {
      // each culture's own general text, and its variants
      {"en-US", "12/20/2026 5:27:22 AM", m},
      {"en-US", "  12/20/2026 5:27:22 am  ", m},
      {"en-US", "12/20/2026 5:27 AM", DateTime(2026, 12, 20, 5, 27, 0)},
      {"en-US", "12/20/2026 5:27:22 PM", DateTime(2026, 12, 20, 17, 27, 22)},
      {"en-US", "12/20/2026 12:00:00 AM", DateTime(2026, 12, 20, 0, 0, 0)},
      {"en-US", "12/20/2026 12:00:00 PM", DateTime(2026, 12, 20, 12, 0, 0)},
      {"en-US", "12/20/2026 17:27:22", DateTime(2026, 12, 20, 17, 27, 22)},
      {"en-US", "12/20/2026", DateTime(2026, 12, 20)},
      {"en-US", "12-20-2026 05:27:22", m},
      {"en-US", "12/20/26 5:27:22 AM", m},
      {"en-US", "12/20", DateTime(2026, 12, 20)},
      {"en-US", "5:27:22 AM", DateTime(2026, 6, 1, 5, 27, 22)},
      {"pl-PL", "20.12.2026 05:27:22", m},
      {"pl-PL", "20.12.2026 5:27", DateTime(2026, 12, 20, 5, 27, 0)},
      {"pl-PL", "20.12.2026", DateTime(2026, 12, 20)},
      {"de-DE", "20.12.2026 05:27:22", m},
      {"it-IT", "20/12/2026 05:27:22", m},
      {"fr-FR", "20/12/2026 05:27:22", m},
      {"", "12/20/2026 05:27:22", m},
      // year first, in any culture
      {"pl-PL", "2026-12-20 05:27:22", m},
      {"en-US", "2026/12/20 05:27:22", m},
      {"fr-FR", "2026-12-20T05:27:22.25", m.AddMilliseconds(250)},
      // what each culture refuses
      {"en-US", "20.12.2026 05:27:22", no},  // no month 20
      {"en-US", "20/12/2026 05:27:22", no},
      {"pl-PL", "04/03/2026 17:05:09", DateTime(2026, 3, 4, 17, 5, 9)},  // other marks are gaps
      {"en-US", "04.03.2026 17:05:09", DateTime(2026, 4, 3, 17, 5, 9)},
      {"de-DE", "04 03 2026", DateTime(2026, 3, 4)},
      {"en-US", "12/20/2026/5:27:22", no},
      {"en-US", "12_20_2026", no},
      {"pl-PL", "12/20/2026 5:27:22 AM", no},
      {"it-IT", "20/12/2026 05:27:22 PM", no},  // no AM/PM in 24-hour cultures
      {"en-US", "12/20/2026 13:27:22 PM", no},
      {"en-US", "2/30/2026", no},
      {"en-US", "12/20/2026 24:00:00", no},
      {"en-US", "12/20/2026 5:60", no},
      {"en-US", "", no},
      {"en-US", "   ", no},
      {"en-US", "yesterday", no},
      {"en-US", "12/20/2026 5:27:22 AM trailing", no},
      {"en-US", "12/20/2026 5", no},
      {"en-US", "99999999999/1/1", no},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " '" + c.text + "'");
    auto got = CultureInfo::Get(c.culture).TryParse(c.text);
    // Once this holds, a parsed result implies an expected one, so both can be dereferenced below.
    // A mismatch ends the whole test, and the trace names the culture and text at fault.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.expected);
      // Text without a zone says nothing about whether it is local or UTC. Comparing the dates
      // would not reveal a wrong kind, so it is checked separately.
      EXPECT_EQ(got->Kind(), DateTimeKind::Unspecified);
    }
  }
}

TEST(CultureInfoTest, IsoTextWithAZoneIsReadInEveryCultureAsDeviceLocalTime) {
  TestEngine e;
  e->settings.Set("device.utcOffsetMinutes", 60);
  for (const char* culture : {"", "en-US", "pl-PL", "it-IT", "de-DE", "fr-FR"}) {
    SCOPED_TRACE(culture);
    const CultureInfo& c = CultureInfo::Get(culture);
    auto z = c.TryParse("2026-12-20T05:27:22Z");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Kind(), DateTimeKind::Local);
    // The text says 05:27:22 UTC and the device is 60 minutes ahead, which gives 06:27:22.
    EXPECT_EQ(*z, DateTime(2026, 12, 20, 6, 27, 22));
    EXPECT_EQ(z->ToUniversalTime(), DateTime(2026, 12, 20, 5, 27, 22));
    auto offset = c.TryParse("2026-12-20T05:27:22.123+03:00");
    ASSERT_TRUE(offset);
    // An offset east of UTC is subtracted: 05:27:22 at +03:00 is 02:27:22 UTC.
    EXPECT_EQ(offset->ToUniversalTime(), DateTime(2026, 12, 20, 2, 27, 22, 123));
    auto west = c.TryParse(" 2026-12-20T05:27:22-0130 ");
    ASSERT_TRUE(west);
    // Going west the offset is added: 05:27:22 plus 1:30 is 06:57:22 UTC. The colon in the offset
    // may be left out, and blanks around the text are ignored.
    EXPECT_EQ(west->ToUniversalTime(), DateTime(2026, 12, 20, 6, 57, 22));
    EXPECT_FALSE(c.TryParse("2026-12-20T05:27:22+25:00"));
  }
  EXPECT_THROW(DateTime::Parse("not a date"), std::invalid_argument);
  // Parse is given no culture here and reads the month-first text under the device's default,
  // en-US.
  EXPECT_EQ(DateTime::Parse("12/20/2026 5:27:22 AM"), DateTime(2026, 12, 20, 5, 27, 22));
}

}  // namespace
