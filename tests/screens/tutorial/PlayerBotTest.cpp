// The player bot on small screens it sees only by their pictures: it taps where a resting hand
// points and drags where a moving one goes, and it fails, naming the screen, on what would stop
// a player: a popup over the hand's target, a popup a tap does not reach or close, a screen that
// nothing moves on.
#include "tests/support/bot/PlayerBot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Theme.h"
#include "engine/assets/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "screens/tutorial/builders/TutorialTemplates.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace testsupport::bot;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kTarget{500, 900};
constexpr float kHand = 170;

class PlayerBotTest : public ::testing::Test, public testsupport::UiFixture {
 public:
  ScriptedFinger finger{[this] { e.Step(); }};
  PlayerBot bot{*e, finger};
  int taps = 0;
  GameObject* hand = nullptr;
  std::vector<GameObject*> layers;

  PlayerBotTest() {
    auto* board = Box("Board", canvasObject->transform(), 0, 0, 1080, 1920);
    board->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* target = Box("Target", canvasObject->transform(), kTarget.x - 100, kTarget.y - 100, 200, 200);
    target->AddComponent<engine::Button>()->onClick.Add([this] { ++taps; });
  }
  // An overlay above the board, as the tutorial's veil and the popups are.
  GameObject* Layer(const char* name, int order) {
    GameObject* layer = MakeCanvas(name);
    layers.push_back(layer);
    auto* c = layer->GetComponent<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
    return layer;
  }
  static void Shade(GameObject* layer, bool takesTaps) {
    auto* shade = Box("Shade", layer->transform(), 0, 0, 1080, 1920)->GetComponent<engine::Image>();
    shade->SetColor(Theme::Colors::Shade);
    shade->SetRaycastTarget(takesTaps);
  }
  static GameObject* Panel(GameObject* layer, Vec2 middle) {
    auto* panel = Box("Window", layer->transform(), middle.x - 350, middle.y - 250, 700, 500);
    panel->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return panel;
  }
  // The tutorial's hand with its fingertip on `at`, on a dimmed veil.
  void Hand(Vec2 at) {
    GameObject* veil = Layer("TutorialBackground", 60);
    Shade(veil, false);
    auto picture = std::make_shared<engine::Sprite>();
    picture->key = Tutorial::Builders::kHandSprite;
    const Vec2 tip = Tutorial::Builders::kHandFingertip;
    // As the game builds it: the hand scales about the point it shows, where the fingertip is.
    hand = Box("TutorialHand", veil->transform(), at.x, at.y, 2, 2);
    auto* rect = hand->GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    hand->GetComponent<engine::Image>()->SetEnabled(false);
    auto* image = Box("HandImage", hand->transform(), 1 - tip.x * kHand, 1 - tip.y * kHand, kHand, kHand)
                      ->GetComponent<engine::Image>();
    image->SetSprite(picture);
    image->SetRaycastTarget(false);
  }
  bool Play(const std::function<bool()>& done, double seconds = 30) { return bot.FollowTutorials(done, seconds); }
};

TEST_F(PlayerBotTest, ATapWhereARestingHandPointsAndADragWhereAMovingOneGoes) {
  Hand(kTarget);
  ASSERT_TRUE(Play([&] { return taps == 1; })) << bot.failure();
  ASSERT_EQ(bot.gestures().size(), 1u);
  EXPECT_FALSE(bot.gestures()[0].drag);
  EXPECT_LT(std::hypot(bot.gestures()[0].from.x - kTarget.x, bot.gestures()[0].from.y - kTarget.y), 2.0f);

  // The hand grows in on the target, glides to its twin below and fades, over and over.
  Box("Twin", canvasObject->transform(), kTarget.x - 100, kTarget.y - 400, 200, 200)->AddComponent<engine::Button>();
  auto* rect = hand->GetComponent<engine::RectTransform>();
  const Vec2 start = rect->anchoredPosition();
  auto pass = engine::tween::NewSequence();
  pass.AppendCallback([rect, start] {
    rect->SetAnchoredPosition(start);
    rect->SetLocalScale({0, 0, 1});
  });
  pass.Append(engine::tween::DOScale(*rect, 1, 0.3f));
  pass.Append(engine::tween::DOMove(*rect, rect->position() + engine::Vec3{0, -300, 0}, 0.9f));
  pass.AppendInterval(0.3f);
  pass.Append(engine::tween::DOScale(*rect, 0, 0.2f));
  pass.AppendInterval(0.3f);
  pass.SetLoops(-1, engine::LoopType::Restart);
  ASSERT_TRUE(Play([&] { return bot.gestures().size() == 2; })) << bot.failure();
  const Gesture& drag = bot.gestures()[1];
  EXPECT_TRUE(drag.drag);
  EXPECT_LT(std::hypot(drag.from.x - kTarget.x, drag.from.y - kTarget.y), 2.0f);
  EXPECT_LT(std::hypot(drag.to.x - kTarget.x, drag.to.y - (kTarget.y - 300)), 2.0f);
  pass.Kill();
}

TEST_F(PlayerBotTest, WhatStopsAPlayerStopsTheBotWhichNamesTheScreen) {
  struct Case {
    const char* what;
    std::function<void(PlayerBotTest&)> build;
    const char* says;
  } cases[] = {
      {"a popup over the hand's target",
       [](PlayerBotTest& t) {
         t.Hand(kTarget);
         GameObject* popup = t.Layer("RewardPopup", 70);
         Shade(popup, true);
         Panel(popup, kTarget);
       },
       "the hand points at what the popup RewardPopup covers"},
      {"a popup a tap goes through",
       [](PlayerBotTest& t) {
         GameObject* popup = t.Layer("DeafPopup", 70);
         Shade(popup, false);
         Panel(popup, kTarget);
       },
       "the popup DeafPopup does not take a tap: a tap on it reaches Canvas/Target behind it"},
      {"a popup a tap does not close",
       [](PlayerBotTest& t) {
         GameObject* popup = t.Layer("StuckPopup", 70);
         Shade(popup, true);
         Panel(popup, {540, 1400});
       },
       "the popup StuckPopup does not take a tap: it stays after a tap on it"},
      {"a screen nothing moves on", [](PlayerBotTest&) {}, "for 10 s nothing on screen moved the game on [screen: Canvas]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.build(*this);
    EXPECT_FALSE(Play([] { return false; }));
    EXPECT_NE(bot.failure().find(c.says), std::string::npos) << bot.failure();
    EXPECT_NE(bot.failure().find("[screen: "), std::string::npos) << bot.failure();
    EXPECT_EQ(taps, 0);
    for (GameObject* layer : layers) GameObject::Destroy(layer);
    layers.clear();
    e.Step();
  }
}

}  // namespace
