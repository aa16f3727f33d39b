// The merging tutorial of a new game, played through the real scenes and input by following the
// hand: nothing reaches the disk until it is done, taps beside the hand change nothing, every
// file is written at its end, the screen takes touches again, and a game killed in the middle
// starts the tutorial again from its welcome.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/mergescreen/MergingController.h"
#include "progression/currencies/CurrencyManager.h"
#include "core/save/records/TutorialSaveData.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "progression/GameManager.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialControllerMerging.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/rewards/UIPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"
#include "screens/collection/UICollection.h"
#include "screens/ui/UIController.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

// The chain ends in the collection book, which stays open for the player: its close button and
// everything under the book take touches again.
void ExpectTheBookIsThePlayers() {
  auto* book = Collection::UICollection::Instance.get();
  ASSERT_TRUE(book && book->closeButton());
  EXPECT_TRUE(book->closeButton()->IsInteractable());
  auto* image = book->closeButton()->GetComponent<engine::Image>();
  EXPECT_TRUE(!image || image->raycastTarget());
}
using e2e::Session;

int SaveFiles(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".dat") ++n;
  return n;
}

void TutorialsOn(testsupport::ContentOverride& content) {
  content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
}

MergingController* Screen() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->worldMergingController() : nullptr;
}

TutorialControllerMerging* Script() {
  return Screen() ? Screen()->GetComponent<TutorialControllerMerging>() : nullptr;
}

bool Done() { return UserPreferences::Instance()->tutorialSaveData()->TutorialIsCompleted("Merging"); }

// The two tiles that still take touches during a merge step.
std::vector<Grids::WorldTileManager*> OpenTiles(Session& game) {
  std::vector<Grids::WorldTileManager*> open;
  for (auto* tile : game.Grid()->GetAllTiles())
    if (tile->mainImage() && tile->mainImage()->raycastTarget()) open.push_back(tile);
  return open;
}

// What the hand asks for once it has settled: a tap on the hole, or the drag of a merge.
struct Ask {
  bool drag = false;
  engine::Vec2 from, to;
};

// Waits until the hand points with the screen listening, and says where.
bool WaitForTheHand(Session& game, Ask& ask) {
  return game.t.StepUntil([&] {
    auto* script = Script();
    auto* manager = TutorialManager::Instance.get();
    auto* bg = manager ? manager->GetUIBgController() : nullptr;
    if (Done()) return true;
    if (!script || !script->hand || !bg || !engine::EventSystem::current()) return false;
    if (script->moveAndClickSequence.IsActive()) {
      auto open = OpenTiles(game);
      if (open.size() != 2) return false;
      ask.drag = true;
      ask.from = engine::ScriptedInput::ScreenPointOf(*open[0]->TileObject());
      ask.to = engine::ScriptedInput::ScreenPointOf(*open[1]->TileObject());
      return true;
    }
    if (bg->currentHoles.empty() || !bg->currentHoles[0] || !script->clickSequence.IsActive()) return false;
    ask.drag = false;
    ask.from = engine::ScriptedInput::ScreenPointOf(*bg->currentHoles[0]->gameObject());
    return true;
  }, 3000);
}

// A finger's tap at a screen point, held for a few frames as a player's is.
void TapAt(Session& game, engine::Vec2 point) {
  auto& input = engine::Input::Scripted();
  input.Press(point);
  input.Wait(6);
  input.Release();
  EXPECT_TRUE(game.t.StepUntil([&] { return input.Idle(); }, 100));
  game.t.RunFor(0.25);
}

// Plays the tutorial after its welcome the way a player does, by sight: the bot follows the hand
// and closes the popups that open. Gives the gestures the hand asked for. With LF_PRINT_GESTURES
// set it prints each one with its time, the material of tools/examples/tutorial.input.
int FollowTheHand(Session& game, const fs::path& saves) {
  testsupport::bot::ScriptedFinger finger([&] { game.t.Step(); });
  testsupport::bot::PlayerBot bot(*game.t, finger);
  bool wroteEarly = false;
  // The hand's gestures of this tutorial, not of the one chained after it.
  int gestures = 0;
  bot.onHandGesture = [&](const testsupport::bot::Gesture&) { gestures += Done() ? 0 : 1; };
  const bool done = bot.FollowTutorials([&] {
    if (Done()) return true;
    wroteEarly = wroteEarly || SaveFiles(saves) != 0;
    return false;
  });
  EXPECT_TRUE(done) << bot.failure();
  EXPECT_FALSE(wroteEarly) << "a file was written during the tutorial";
  for (const auto& g : bot.gestures())
    if (std::getenv("LF_PRINT_GESTURES"))
      std::printf("GESTURE %.2f %s %s %.0f %.0f %.0f %.0f\n", g.time, g.why.c_str(), g.drag ? "drag" : "tap", g.from.x,
                  g.from.y, g.to.x, g.to.y);
  return gestures;
}

// Taps on the merge screen's back-to-town button and the other bag slots: none of it may act.
void TapBesideTheHand(Session& game) {
  auto& input = engine::Input::Scripted();
  input.Tap(*Screen()->backToTownButton()->gameObject());
  for (int slot : {0, 2}) input.Tap(*Screen()->uIBags()->GetBag(slot)->BagIconImage()->gameObject());
  ASSERT_TRUE(game.t.StepUntil([&] { return input.Idle(); }, 200));
  game.t.RunFor(0.3);
}

class TutorialE2E : public e2e::GameTest {};

TEST_F(TutorialE2E, FollowingTheHandPlaysTheMergingTutorialAndOnlyItsEndWritesTheSaves) {
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  ASSERT_NE(Script(), nullptr);
  EXPECT_TRUE(Script()->IsRunning());
  const int tilesWithItems = [&] {
    int n = 0;
    for (auto* tile : game.Grid()->GetAllTiles()) n += tile->AttachedItem() ? 1 : 0;
    return n;
  }();

  // Before the welcome card can be dismissed every touch is taken away.
  game.t.RunFor(0.5);
  TapBesideTheHand(game);
  EXPECT_EQ(Screen()->gameObject()->activeInHierarchy(), true);
  game.t.RunFor(2);
  engine::Input::Scripted().Tap({540, 960});  // a tap anywhere dismisses the card
  ASSERT_TRUE(game.t.StepUntil([] { return static_cast<bool>(Script()->hand); }, 200));

  // The first hole is on the flowers slot; taps beside it do nothing.
  Ask ask;
  ASSERT_TRUE(WaitForTheHand(game, ask));
  TapBesideTheHand(game);
  int itemsNow = 0;
  for (auto* tile : game.Grid()->GetAllTiles()) itemsNow += tile->AttachedItem() ? 1 : 0;
  EXPECT_EQ(itemsNow, tilesWithItems);
  EXPECT_EQ(Screen()->uIBags()->GetBag(0)->IsSelected(), false);

  const int gestures = FollowTheHand(game, saves.path());
  ASSERT_TRUE(Done()) << "after " << gestures << " gestures";
  EXPECT_FALSE(Script()->abandoned());
  // Each round of drops takes a tap that selects the slot again and one per item; then the
  // merges and a hand-in: 3 drops, 2 merges, a hand-in; 3 drops, 4 merges, a hand-in; 2 drops,
  // a merge, a hand-in. The bag the second hand-in pays comes in a popup, closed by a tap of
  // its own between the rounds.
  EXPECT_EQ(gestures, (1 + 3) + 2 + 1 + (1 + 3) + 4 + 1 + (1 + 2) + 1 + 1);

  EXPECT_EQ(SaveFiles(saves.path()), 14);
  const auto tutorials = e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat");
  EXPECT_EQ(tutorials._completedTutorialsIds, (std::vector<std::string>{"Merging"}));
  // The bag the second quest paid was shown, closed and flown home during the tutorial.
  EXPECT_EQ(engine::FindObjectOfType<UI::UIPopup>(), nullptr);
  EXPECT_EQ(Screen()->uIBags()->GetBag(1)->BagItem()->ID, "bag-flowers-2");
  // The next tutorial of the chain follows at once, with the gate closed again until its end.
  EXPECT_FALSE(UserPreferences::Instance()->canSave());
  EXPECT_TRUE(TutorialManager::Instance->IsPending(TutorialType::TownBuild) ||
              UserPreferences::Instance()->tutorialSaveData()->TutorialIsCompleted("TownBuild") ||
              TutorialManager::Instance->GetUIBgController() != nullptr);

  // At the chain's end the screen takes touches again: the blocked images and buttons are back
  // as they were.
  testsupport::bot::ScriptedFinger finger([&] { game.t.Step(); });
  testsupport::bot::PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.Play(testsupport::bot::AllTutorialsCompleted)) << bot.failure();
  game.t.RunFor(1.5);
  EXPECT_TRUE(UserPreferences::Instance()->canSave());
  EXPECT_TRUE(TutorialManager::Instance->raycastTargets().empty());
  EXPECT_TRUE(engine::EventSystem::current() && engine::EventSystem::current()->enabled());
  EXPECT_EQ(TutorialManager::Instance->GetUIBgController(), nullptr);  // faded and gone
  ExpectTheBookIsThePlayers();
}

TEST_F(TutorialE2E, AGameKilledDuringTheTutorialStartsItAgainFromItsWelcomeWithNothingSaved) {
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    game.t.RunFor(2.5);
    engine::Input::Scripted().Tap({540, 960});
    Ask ask;
    ASSERT_TRUE(WaitForTheHand(game, ask));
    for (int tap = 0; tap < 2; ++tap) TapAt(game, ask.from);  // select the slot, drop one item
    game.t.RunFor(0.3);
    EXPECT_EQ(Script()->itemCounter, 2);
  }  // killed: no exit save
  EXPECT_EQ(SaveFiles(saves.path()), 0);

  Session again(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(again.t.StepUntil([&] { return again.Ready(); }, 4000));  // a new game opens the board
  ASSERT_NE(Script(), nullptr);
  EXPECT_TRUE(Script()->IsRunning());
  EXPECT_FALSE(Script()->hand);  // at its welcome, before the first hand
  again.t.RunFor(1.5);
  EXPECT_FALSE(Script()->hand);
  EXPECT_EQ(Script()->itemCounter, 0);
  EXPECT_EQ(SaveFiles(saves.path()), 0);
}

// A fast tapper hammers the bag in the first round: the taps queue up, but the step takes only
// the three seeds it asks for; the rest are dropped with the step's end, and with them their
// energy.
TEST_F(TutorialE2E, AFastTapperGetsNoMoreItemsAndSpendsNoMoreEnergyThanTheStepAsks) {
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(2.5);
  engine::Input::Scripted().Tap({540, 960});
  Ask ask;
  ASSERT_TRUE(WaitForTheHand(game, ask));
  auto* currencies = Currencies::CurrencyManager::Instance();
  const int energy = currencies->GetCurrencyCount(CurrencyType::ENERGY);
  auto seeds = [&] {
    int n = 0;
    for (auto* tile : game.Grid()->GetAllTiles())
      if (tile->AttachedItem() && tile->AttachedItem()->Item() == Script()->_firstGeneratorItem) ++n;
    return n;
  };
  const int before = seeds();
  auto& input = engine::Input::Scripted();
  for (int tap = 0; tap < 14; ++tap) {  // a tap every other frame: they queue behind each other
    input.Press(ask.from);
    input.Release();
  }
  ASSERT_TRUE(game.t.StepUntil([&] { return input.Idle(); }, 200));
  game.t.RunFor(3);
  EXPECT_EQ(seeds(), before + 3);
  EXPECT_EQ(currencies->GetCurrencyCount(CurrencyType::ENERGY), energy - 3);
  EXPECT_TRUE(Screen()->uIBags()->GetBag(1)->queue.empty());
}

// A board without the second pair the tutorial merges: the tutorial ends, with a warning,
// through its ordinary end rather than leaving a screen that takes no touch.
TEST_F(TutorialE2E, ATutorialWhoseTilesAreMissingEndsAndGivesTheScreenBack) {
  Session game(ntp.hostPort(), saves.path(), [](testsupport::ContentOverride& content) {
    TutorialsOn(content);
    content.Edit("worldGrids.json", [](nlohmann::json& j) {
      for (auto& tile : j[0]["_GridTiles"])
        if (tile["_Item"] == "bakery-1") {
          tile["_State"] = "EMPTY";
          tile["_Item"] = nullptr;
        }
    });
  });
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(2.5);
  engine::Input::Scripted().Tap({540, 960});
  FollowTheHand(game, saves.path());
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Script()->abandoned());
  EXPECT_EQ(SaveFiles(saves.path()), 14);
  // The chain goes on as after an ordinary end.
  testsupport::bot::ScriptedFinger finger([&] { game.t.Step(); });
  testsupport::bot::PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.Play(testsupport::bot::AllTutorialsCompleted)) << bot.failure();
  game.t.RunFor(1);
  EXPECT_TRUE(TutorialManager::Instance->raycastTargets().empty());
  EXPECT_TRUE(engine::EventSystem::current() && engine::EventSystem::current()->enabled());
  ExpectTheBookIsThePlayers();
}

// The README's example plays the tutorial through the game binary by tapping where the hand points.
TEST_F(TutorialE2E, TheTutorialExamplePlaysTheMergingTutorialHeadless) {
  const auto root = testpeers::ProjectRoot();
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), root / "tools" / "examples" / "tutorial.input", 60,
                                 output),
            0)
      << output;
  const auto tutorials = e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat");
  EXPECT_EQ(tutorials._completedTutorialsIds, (std::vector<std::string>{"Merging"})) << output;
  EXPECT_EQ(SaveFiles(saves.path()), 14) << output;

  // Started again, the game resumes the chain at the tutorial after the merging one, with the
  // gate closed until that one ends; the merging tutorial does not run again.
  Session again(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(again.OpenMergeScreen());
  again.t.RunFor(1.5);
  EXPECT_FALSE(UserPreferences::Instance()->canSave());
  EXPECT_NE(TutorialManager::Instance->GetUIBgController(), nullptr);
  ASSERT_NE(Script(), nullptr);
  EXPECT_FALSE(Script()->IsRunning());
}

}  // namespace
