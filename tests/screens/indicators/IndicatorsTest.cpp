/*
 * Invokes the GameAction events that mark a character as ready, taken or wiped by a new world, and
 * reads back which edge indicator of that character is active. A ready event ties the character to
 * its bubble's transform; from then on an engine step picks the side from where that transform
 * stands. Removal hides both sides inside the event itself, so the tests step before reading a
 * side but not after a removal.
 */
#include "screens/indicators/UIIndictorsSection.h"

#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/content/NPC.h"
#include "tests/screens/ui/ScreensFixture.h"

namespace {

using engine::GameObject;

// A section on the test's overlay canvas (screen pixels are canvas units) with rows for two
// characters, and bubbles placed by their pixel x.
struct Indicators : testsupport::ScreensFixture {
  NPC lama, rabbit, stranger;
  UI::UIIndictorsSection* section = nullptr;
  std::vector<engine::RectTransform*> clicked;

  Indicators() {
    lama.Name = "Lama";
    rabbit.Name = "Rabbit";
    stranger.Name = "Stranger";
    auto* go = GameObject::Create("Indicators", canvasObject->transform());
    go->AddComponent<engine::RectTransform>();
    section = go->AddComponent<UI::UIIndictorsSection>();
    // `stranger` gets no row on purpose: the last test needs a character the section cannot place.
    for (NPC* npc : {&lama, &rabbit}) section->indicatorsData.push_back({npc, Indicator(go), Indicator(go)});
    GameAction::OnIndicatorClicked.Add([this](engine::RectTransform* r) { clicked.push_back(r); });
    e.Step();
  }
  static UI::UIIndicator* Indicator(GameObject* parent) {
    auto* go = GameObject::Create("Indicator", parent->transform());
    go->AddComponent<engine::RectTransform>();
    auto* indicator = go->AddComponent<UI::UIIndicator>();
    indicator->animalIcon = GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    // Starting inactive makes "none" the state before a step has chosen a side.
    go->SetActive(false);
    return indicator;
  }
  engine::RectTransform* Bubble(float x) {
    return Box("Bubble", canvasObject->transform(), x, 800, 0, 0)->GetComponent<engine::RectTransform>();
  }
  static void MoveTo(engine::RectTransform* bubble, float x) { bubble->SetAnchoredPosition({x, 800}); }
  const UI::IndicatorsData& Row(const NPC& npc) {
    for (const auto& r : section->indicatorsData)
      if (r.Npc == &npc) return r;
    // There is no row to return a reference to, so a lookup of an unlisted character such as
    // `stranger` fails the test here.
    throw std::logic_error("no row");
  }
  // "left", "right" or "none": which indicator of `npc` shows.
  std::string Shown(const NPC& npc) {
    const auto& r = Row(npc);
    const bool left = r.UiIndicatorLeft->gameObject()->activeSelf(), right = r.UiIndicatorRight->gameObject()->activeSelf();
    // No test expects "both", so two active sides at once fail whichever comparison is made.
    return left && right ? "both" : left ? "left" : right ? "right" : "none";
  }
};

TEST_F(Indicators, ABubbleOffTheScreenShowsItsSideAndComingIntoViewHidesIt) {
  // The screen is 1080 wide: on screen while the bubble is less than 540 from the middle.
  struct Case {
    float x;
    const char* shown;
  };
  // The limit is strict on both sides: 1 and 1079 lie 539 from the middle and count as visible,
  // while 0 and 1080 lie exactly 540 away and count as off screen.
  const Case cases[] = {{540, "none"}, {1, "none"}, {1079, "none"}, {0, "left"}, {-300, "left"}, {1080, "right"}, {2000, "right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    engine::RectTransform* bubble = Bubble(c.x);
    GameAction::OnNPCReadyToTake.Invoke(&lama, bubble);
    e.Step();
    EXPECT_EQ(Shown(lama), c.shown);
    GameAction::OnNPCTaken.Invoke(&lama);
    EXPECT_EQ(Shown(lama), "none") << "taken: both hidden";
    EXPECT_TRUE(section->indicatorsInfo.empty());
  }
}

TEST_F(Indicators, TheSideFollowsTheBubbleThroughTheViewAndATapScrollsToIt) {
  engine::RectTransform* bubble = Bubble(-400);
  GameAction::OnNPCSetupAsReadyToTake.Invoke(&rabbit, bubble);
  e.Step();
  EXPECT_EQ(Shown(rabbit), "left");
  EXPECT_EQ(Row(rabbit).UiIndicatorLeft->bubbleTransform.get(), bubble);
  // No event is sent from here on, only the transform moves: 500 is 40 from the middle and hides
  // the indicator, 1500 is 960 away and brings up the other side.
  MoveTo(bubble, -1000);
  e.Step();
  EXPECT_EQ(Shown(rabbit), "left");
  MoveTo(bubble, 500);
  e.Step();
  EXPECT_EQ(Shown(rabbit), "none");
  MoveTo(bubble, 1500);
  e.Step();
  EXPECT_EQ(Shown(rabbit), "right");

  Row(rabbit).UiIndicatorRight->OnClick();
  EXPECT_EQ(clicked, std::vector<engine::RectTransform*>{bubble});
}

TEST_F(Indicators, OneCharacterIsTrackedOnceACharacterWithoutARowIsLeftOutAndANewWorldForgetsAll) {
  engine::RectTransform* first = Bubble(-100);
  engine::RectTransform* again = Bubble(-200);
  GameAction::OnNPCSetupAsReadyToTake.Invoke(&lama, first);
  // The second event for the same character replaces the stored transform instead of adding an
  // entry, and `stranger` adds none, which leaves a single entry.
  GameAction::OnNPCReadyToTake.Invoke(&lama, again);
  GameAction::OnNPCReadyToTake.Invoke(&stranger, Bubble(-300));
  EXPECT_EQ(section->indicatorsInfo.size(), 1u);
  EXPECT_EQ(section->indicatorsInfo[0].Transform.get(), again);
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "No screen-edge indicator for Stranger"));
  GameAction::OnNPCReadyToTake.Invoke(&rabbit, Bubble(3000));
  e.Step();
  EXPECT_EQ(Shown(lama), "left");
  EXPECT_EQ(Shown(rabbit), "right");
  GameAction::OnNPCTaken.Invoke(&stranger);  // nothing to forget

  GameAction::OnNewWorldSetuped.Invoke();
  EXPECT_EQ(Shown(lama), "none");
  EXPECT_EQ(Shown(rabbit), "none");
  EXPECT_TRUE(section->indicatorsInfo.empty());
  e.Step();
  EXPECT_EQ(Shown(lama), "none") << "nothing is tracked any more";
}

}  // namespace
