/*
 * Tests small helpers with plain values: time spans as text, remapping between ranges, layer masks
 * and trimming a leading character. The layer test alone needs an engine, because it creates a
 * game object.
 */
#include "core/ui/Extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestEngine.h"

namespace {

using engine::TimeSpan;

TEST(Extensions, TimeTextsShowHoursOnlyFromAWholeHourAndDropTheDays) {
  struct Case {
    TimeSpan span;
    const char* colons;
    const char* letters;
  };
  // Hours are what remains after whole days, so 26 hours show as 02. Fractions of a second are
  // cut, so 90.7 s gives 01:30. The letter form ends with a space, which is part of the expected
  // text.
  const std::vector<Case> cases = {
      {TimeSpan(1, 5, 9), "01:05:09", "01h 05m 09s "},
      {TimeSpan(0, 5, 9), "05:09", "05m 09s "},
      {TimeSpan(26, 0, 0), "02:00:00", "02h 00m 00s "},
      {TimeSpan(0, 59, 59), "59:59", "59m 59s "},
      {TimeSpan(1, 0, 0), "01:00:00", "01h 00m 00s "},
      {TimeSpan::Zero(), "00:00", "00m 00s "},
      {TimeSpan::FromSeconds(90.7), "01:30", "01m 30s "},
      {TimeSpan::FromSeconds(-5), "00:00", "00m 00s "},  // past its end: zero, not "00:05"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Extensions::GetTimeStringWithColons(c.span), c.colons) << c.span.ToString();
    EXPECT_EQ(Extensions::GetTimeStringWithLetters(c.span), c.letters) << c.span.ToString();
  }
}

TEST(Extensions, RemapPlacesTheValueAtTheSameFractionOfTheOtherRange) {
  EXPECT_FLOAT_EQ(Extensions::Remap(5, 0, 10, 100, 200), 150);
  // 2 lies a fifth of the way from 0 to 10, and a fifth of the way from 200 down to 100 is 180.
  EXPECT_FLOAT_EQ(Extensions::Remap(2, 0, 10, 200, 100), 180);  // a falling range
  EXPECT_FLOAT_EQ(Extensions::Remap(15, 0, 10, 0, 1), 1.5f);    // not clamped
}

TEST(Extensions, LayerMaskHoldsAnObjectByItsLayerBit) {
  testsupport::TestEngine t;
  auto* go = engine::GameObject::Create("Tile");
  struct Case {
    int layer;
    int mask;
    bool in;
  };
  // Layer n is bit n of the mask. Layer 31 lands on the sign bit, so INT32_MIN holds that layer
  // alone and -1 holds every layer.
  const std::vector<Case> cases = {{0, 1, true},         {0, 2, false},     {5, 1 << 5, true},
                                   {5, ~(1 << 5), false}, {31, INT32_MIN, true}, {31, -1, true},
                                   {8, 0, false}};
  for (const Case& c : cases) {
    go->SetLayer(c.layer);
    EXPECT_EQ(Extensions::IsSceneObjectIn(c.mask, *go), c.in) << c.layer << " in " << c.mask;
  }
}

TEST(Extensions, TrimFirstTakesOffOnlyALeadingMatch) {
  EXPECT_EQ(Extensions::TrimFirst("#ff0000", '#'), "ff0000");
  EXPECT_EQ(Extensions::TrimFirst("##", '#'), "#");
  EXPECT_EQ(Extensions::TrimFirst("ff#", '#'), "ff#");
  EXPECT_EQ(Extensions::TrimFirst("", '#'), "");
}

}  // namespace
