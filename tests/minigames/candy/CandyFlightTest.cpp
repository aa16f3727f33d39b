// A freed candy's flight to the bag: its timing, the way points it passes, the turn it takes to
// its slot's angle, several flights at once, and a flight the closing screen cuts short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/database/content/HalloweenItem.h"
#include "tests/minigames/candy/CandyTestSupport.h"

namespace {

using candytest::CandyWorld;
using candytest::HalloweenMinigame;
using candytest::HalloweenMiniGameSave;
using candytest::json;
using candytest::Level;
namespace Halloween = Game::MiniGame::Halloween;

// Two sweets at the two ends of the top row of a 4 x 2 board; the second slot is turned.
json TwoSweets(float secondSlotAngle = 0) {
  json level = Level("test-level", 4, 2, {{"candy-red", 0, 0}, {"candy-red", 3, 0}});
  level["bagSlots"][1]["rotationAngle"] = secondSlotAngle;
  return json::array({level});
}

// The angle as a turn between -180 and 180.
float Turn(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

Halloween::BagSlot& Slot(CandyWorld& w, int order) { return *w.Screen().bagSlotsDict.at(order); }
bool Landed(CandyWorld& w, int order) {
  const Halloween::BagSlot& slot = Slot(w, order);
  return slot.image->sprite() == slot.slotData.unlockedSlotImage;
}

TEST(CandyFlight, ACandyLandsInItsSlotTwoSecondsAndATenthAfterItWasFreed) {
  CandyWorld w(TwoSweets());
  w.Record().halloweenCurrencyCount = 5;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(0, 0);
  EXPECT_TRUE(Slot(w, 0).candyInSlot) << "the slot is taken the moment its candy is freed";
  EXPECT_FALSE(Landed(w, 0));
  // The tap took a couple of frames to come through.
  w.t.RunFor(2.0);
  EXPECT_FALSE(Landed(w, 0));
  EXPECT_EQ(w.Screen().animatingCandies.size(), 1u);
  EXPECT_EQ(w.Screen().currentLevelProgress, 0);
  w.t.RunFor(0.15);
  EXPECT_TRUE(Landed(w, 0));
  EXPECT_TRUE(w.Screen().animatingCandies.empty());
  EXPECT_EQ(w.Screen().currentLevelProgress, 1);
  EXPECT_EQ(w.Screen()._progressColorText->text(), "1/2");
  EXPECT_TRUE(engine::FindObjectsOfType<Halloween::AnimatedCandy>().empty());
}

TEST(CandyFlight, TheFlightPassesItsWayPointAndTurnsTheShortWayToItsSlotsAngle) {
  CandyWorld w(TwoSweets(270));
  w.Record().halloweenCurrencyCount = 5;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(3, 0);
  ASSERT_EQ(w.Screen().animatingCandies.size(), 1u);
  engine::Ref<Halloween::AnimatedCandy> flight = w.Screen().animatingCandies.front();
  ASSERT_TRUE(flight->fromRight);
  // Over the board it grows, then it sails to the right way point (by 1.7 s, phases 0 to 3).
  w.t.RunFor(0.55);
  EXPECT_GT(flight->_rectTransform->sizeDelta().x, flight->image->sprite()->width) << "growing over the board";
  w.t.RunFor(0.9);
  // Half way through the turn to 270, taken as -90: between 0 and -90, not round by 180.
  const float midway = Turn(flight->transform()->localEulerAngles().z);
  EXPECT_LT(midway, 0);
  EXPECT_GT(midway, -90);
  // It passes the right way point as the move over the bag ends, around 1.7 s.
  float closest = 1e9f;
  for (int frame = 0; frame < 60 && flight; ++frame) {
    closest = std::min(closest, std::fabs(flight->transform()->position().x - w.Screen().candyTargetRight->position().x));
    w.t.Step();
  }
  EXPECT_LT(closest, 1.0f);
  ASSERT_TRUE(flight) << "still dropping into the bag";
  EXPECT_NEAR(Turn(flight->transform()->localEulerAngles().z), -90, 0.5f);
  w.t.RunFor(0.3);
  EXPECT_FALSE(flight);
  EXPECT_TRUE(Landed(w, 1));
}

TEST(CandyFlight, TwoCandiesFreedOneAfterTheOtherFlyTogetherAndLandInTheirOwnSlots) {
  CandyWorld w(json::array({Level("test-level", 4, 2, {{"candy-red", 0, 0}, {"candy-green", 3, 0}, {"candy-red", 1, 1}})}));
  w.Record().halloweenCurrencyCount = 10;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(0, 0);
  w.t.RunFor(0.3);
  w.Tap(3, 0);
  w.Tap(3, 1);
  EXPECT_EQ(w.Screen().animatingCandies.size(), 2u);
  w.t.RunFor(2.4);
  EXPECT_TRUE(Landed(w, 0));
  EXPECT_TRUE(Landed(w, 1));
  EXPECT_FALSE(Landed(w, 2));
  EXPECT_EQ(Slot(w, 1).image->sprite()->key, "icon/candy-green");
  EXPECT_EQ(w.Screen().currentLevelProgress, 2);
}

TEST(CandyFlight, ACandyInFlightWhenTheScreenClosesCountsAsLandedWhenItOpensAgain) {
  CandyWorld w(TwoSweets());
  w.Record().halloweenCurrencyCount = 5;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(0, 0);
  w.t.RunFor(0.5);
  w.Close();
  EXPECT_FALSE(HalloweenMinigame::Instance);
  EXPECT_TRUE(engine::FindObjectsOfType<Halloween::AnimatedCandy>().empty()) << "the flight went with the screen";
  ASSERT_NE(w.Open(), nullptr);
  EXPECT_TRUE(Slot(w, 0).candyInSlot);
  EXPECT_TRUE(Landed(w, 0));
  EXPECT_EQ(w.Screen().currentLevelProgress, 1);
  ASSERT_EQ(w.Candies().Candies().size(), 1u);
  EXPECT_EQ(w.Candies().Candies().front()->position, (Vector2Int{3, 0}));
}

}  // namespace
