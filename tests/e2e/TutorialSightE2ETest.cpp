// The merging tutorial as a new player sees it, at the phone sizes the game runs at and in both
// languages: the bot plays it by sight, and at every gesture the hand asks for, the hand and a
// ring of the veil sit on what takes the touch (within 4 pixels of its middle), a merge drags
// from one item to its twin, and the words under the board say what to do.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/TutorialSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

using namespace testsupport::bot;

struct Phone {
  int width, height;
  const char* language;
};

class TutorialBySight : public e2e::GameTest, public ::testing::WithParamInterface<Phone> {};

// These runs are about the merging tutorial; the ones chained after it have their own tests.
bool MergingCompleted() { return UserPreferences::Instance()->tutorialSaveData()->TutorialIsCompleted("Merging"); }

void TutorialsOn(testsupport::ContentOverride& content) {
  content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::string At(engine::Vec2 p) { return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")"; }

bool Under(const engine::GameObject* object, const char* name) {
  for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject()->name() == name) return true;
  return false;
}

// The words the step's panel shows, or "" without one.
std::string Words(const Sight& sight) {
  for (const Seen& s : sight.seen())
    if (s.isText && s.alpha > 0.5f && Under(s.object, "TutorialWordsPanel")) return s.text;
  return {};
}

// The item picture drawn at a point of the board, "" for none.
std::string PictureAt(const Sight& sight, engine::Vec2 at) {
  for (const Seen& s : sight.seen())
    if (!s.isText && s.object->name() == "Icon" && Under(s.object, "Item") && s.rect.Contains(at)) return s.sprite;
  return {};
}

TEST_P(TutorialBySight, TheHandAndItsRingsSitOnTheirTargetsAndEveryStepSaysWhatToDo) {
  const Phone phone = GetParam();
  e2e::Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  engine::Screen::SetResolution(phone.width, phone.height);
  game.t->app.systemLanguage = phone.language;
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);

  std::vector<std::string> faults, words;
  int drags = 0;
  bot.onHandGesture = [&](const Gesture& g) {
    if (MergingCompleted()) return;  // the next tutorial's first step
    const Sight& sight = bot.sight();
    const std::string step = std::string(g.drag ? "drag " : "tap ") + At(g.from);
    std::vector<engine::Vec2> points{g.from};
    if (g.drag) points.push_back(g.to);
    const auto holes = sight.Holes();
    if (holes.size() != points.size())
      faults.push_back(step + ": " + std::to_string(holes.size()) + " rings for " + std::to_string(points.size()) + " targets");
    for (engine::Vec2 p : points) {
      const engine::GameObject* target = sight.TapTaker(p);
      if (!target) continue;  // the bot has already failed the step
      const engine::Vec2 middle = Sight::CentreOf(*target);
      if (Distance(p, middle) > 4)
        faults.push_back(step + ": the hand points at " + At(p) + ", " + Sight::PathOf(target) + " is at " + At(middle));
      bool ringed = false;
      for (engine::Vec2 hole : holes) ringed = ringed || Distance(hole, middle) <= 4;
      if (!ringed) faults.push_back(step + ": no ring on " + Sight::PathOf(target) + " at " + At(middle));
    }
    if (g.drag) {
      ++drags;
      const std::string from = PictureAt(sight, g.from), to = PictureAt(sight, g.to);
      if (from.empty() || from != to) faults.push_back(step + ": drags " + from + " onto " + to);
    }
    const std::string said = Words(sight);
    if (said.empty()) faults.push_back(step + ": no words say what to do");
    if (words.empty() || words.back() != said) words.push_back(said);
  };
  ASSERT_TRUE(bot.FollowTutorials(MergingCompleted)) << bot.failure();
  for (const auto& fault : faults) ADD_FAILURE() << fault;
  EXPECT_EQ(drags, 7);

  std::vector<std::string> expected;
  for (const char* key : {"TUTORIAL_GENERATOR_TEXT", "TUTORIAL_MERGE_TEXT", "TUTORIAL_GIVE_TEXT",
                          "TUTORIAL_GENERATOR_AGAIN_TEXT", "TUTORIAL_MERGE_TEXT", "TUTORIAL_GIVE_TEXT",
                          "TUTORIAL_GENERATOR_LAST_TEXT", "TUTORIAL_MERGE_TEXT", "TUTORIAL_GIVE_TEXT"}) {
    const std::string text = Localization::GetTranslation(key);
    EXPECT_FALSE(text.starts_with(Localization::MissingTranslationPrefix)) << key;
    expected.push_back(text);
  }
  EXPECT_EQ(words, expected);
  // Two popups took a tap each: the welcome card and the bag the second quest pays.
  int popups = 0;
  for (const Gesture& g : bot.gestures()) popups += g.why == "popup" ? 1 : 0;
  EXPECT_EQ(popups, 2);
}

// A player who taps somewhere just before handing a quest in (the board, or the give button
// twice) is not kept waiting: after every hand-in the hand shows the next step as soon as it
// does for a player who taps once.
enum class Extra { None, Board, GiveTwice };
class TapBeforeHandIn : public e2e::GameTest, public ::testing::WithParamInterface<Extra> {};

TEST_P(TapBeforeHandIn, TheNextStepComesAtOnce) {
  e2e::Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  std::vector<double> handIns;
  bot.onHandGesture = [&](const Gesture& g) {
    const engine::GameObject* target = g.drag ? nullptr : bot.sight().TapTaker(g.from);
    if (!target || target->name() != "GiveButton") return;
    handIns.push_back(g.time);
    if (GetParam() == Extra::Board) finger.Tap({g.from.x, g.from.y - 500});
    if (GetParam() == Extra::GiveTwice) finger.Tap(g.from);
  };
  ASSERT_TRUE(bot.FollowTutorials(MergingCompleted)) << bot.failure();
  ASSERT_EQ(handIns.size(), 3u);
  // From a hand-in to the next gesture: the hand hides, the next step's hand shows and settles
  // (or the reward popup comes up and is read), about 1.7 s for the bot either way.
  for (std::size_t i = 0; i + 1 < handIns.size(); ++i) {
    double next = 0;
    for (const Gesture& g : bot.gestures())
      if (g.time > handIns[i] + 0.01) {
        next = g.time;
        break;
      }
    EXPECT_LT(next - handIns[i], 2.0) << "hand-in " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, TapBeforeHandIn, ::testing::Values(Extra::Board, Extra::GiveTwice));

INSTANTIATE_TEST_SUITE_P(Phones, TutorialBySight,
                         ::testing::Values(Phone{540, 960, "English"}, Phone{540, 960, "Polish"},
                                           Phone{720, 1280, "English"}, Phone{1080, 1920, "Polish"}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height) +
                                  param.param.language;
                         });

}  // namespace
