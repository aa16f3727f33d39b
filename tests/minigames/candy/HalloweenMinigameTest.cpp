// The candy screen over the candy record: the first opening, a level restored as it was left,
// the restore's checks on a record it cannot trust, finishing levels into the pass and into the
// endless board, the hammers, and what the screen writes when.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/database/content/Containers.h"
#include "core/database/content/HalloweenItem.h"
#include "core/database/content/Item.h"
#include "engine/core/Clocks.h"
#include "minigames/candy/levelpass/BattlePassLevelUpPopup.h"
#include "minigames/candy/levelpass/UI_ShopItem_RV_Halloween_Hammer.h"
#include "minigames/MiniGameManager.h"
#include "tests/minigames/candy/CandyTestSupport.h"

namespace {

using candytest::CandyWorld;
using candytest::HalloweenMinigame;
using candytest::HalloweenMiniGameSave;
using candytest::json;
using candytest::Level;
namespace Halloween = Game::MiniGame::Halloween;
namespace BP = Halloween::BattlePass;

// Three candies on a 4 x 3 board: a sweet at the top left, a tall lollipop at (2, 0) and a
// sweet at the bottom right.
json ThreeCandies(const std::string& id = "test-level") {
  return Level(id, 4, 3, {{"candy-red", 0, 0}, {"candy-green", 2, 0}, {"candy-red", 3, 2}});
}
json OneSweet(const std::string& id) { return Level(id, 2, 2, {{"candy-red", 0, 0}}, "npc-zaphel"); }

BP::BattlePassLevelUpPopup* LevelUpPopup() {
  for (auto* popup : engine::FindObjectsOfType<BP::BattlePassLevelUpPopup>())
    if (!popup->gameObject()->IsDestroyQueued()) return popup;
  return nullptr;
}
std::vector<Vector2Int> Sorted(std::vector<Vector2Int> tiles) {
  std::sort(tiles.begin(), tiles.end(), [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return tiles;
}
std::vector<Vector2Int> BoardPumpkins(CandyWorld& w) {
  std::vector<Vector2Int> out;
  for (int x = 0; x < w.Pumpkins().gridTileSize.x; ++x)
    for (int y = 0; y < w.Pumpkins().gridTileSize.y; ++y)
      if (w.PumpkinAt(x, y)) out.push_back({x, y});
  return out;
}

TEST(CandyScreen, TheFirstOpeningMakesThePassBuildsTheFirstLevelCoveredAndWaitsForTheTutorial) {
  CandyWorld w(json::array({ThreeCandies("first"), OneSweet("second")}));
  w.Record().halloweenCurrencyCount = 5;
  ASSERT_NE(w.Open(false), nullptr);
  EXPECT_EQ(w.Analytics(), std::vector<std::string>{"HALLOWEEN_PLAYED_FIRST"});
  const auto file = w.File();
  ASSERT_TRUE(file);
  const auto& pass = GameData::Instance()->DatabaseReferences->BattlePassLevelContainer()->Items;
  ASSERT_EQ(file->battlePassProgress.size(), pass.size());
  for (std::size_t i = 0; i < pass.size(); ++i) {
    EXPECT_EQ(file->battlePassProgress[i]->id, pass[i]->ID);
    EXPECT_FALSE(file->battlePassProgress[i]->completed);
  }
  EXPECT_EQ(file->currentLevelId, "first");
  EXPECT_EQ(file->pumpkinPositions.size(), 12u) << "every tile under a pumpkin";
  EXPECT_EQ(file->itemsOnGrid, (std::vector<std::string>{"candy-red", "candy-green", "candy-red"}));
  EXPECT_EQ(file->savedCandySlots.size(), 3u);
  EXPECT_EQ(w.Candies().gridTileSize, (Vector2Int{4, 3}));
  EXPECT_EQ(w.Screen()._levelText->text(), "Level 1");
  EXPECT_EQ(w.Screen()._hammerCountText->text(), "5");
  const std::int64_t now = (TimeManager::Instance->GetActualTime().Ticks() - engine::kUnixEpochTicks) / 10'000'000;
  // Network time is valid: the first play's time is taken at once and goes with the level's write.
  EXPECT_NEAR(static_cast<double>(file->firstPlayTime), static_cast<double>(now), 2.0);
  // The opening's saves land together at the end of its frame, the tutorial shown with them: a
  // kill after that frame does not show the tutorial again.
  EXPECT_FALSE(file->firstPlay);

  // The tutorial is up and the board waits for it.
  auto* tutorial = engine::FindObjectOfType<Halloween::Tutorial::HalloweenTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->transform()->IsChildOf(w.Screen().transform())) << "the screen's popups live under it";
  EXPECT_FALSE(w.Record().firstPlay);
  w.Tap(1, 1);
  EXPECT_TRUE(w.PumpkinAt(1, 1));
  tutorial->ClosePanel();
  w.t.Steps(2);
  w.Tap(1, 1);
  EXPECT_FALSE(w.PumpkinAt(1, 1));
  EXPECT_EQ(w.Record().halloweenCurrencyCount, 4);

  // Closing writes the board; the next opening is a returning player's, without the tutorial.
  w.Close();
  EXPECT_EQ(w.File()->pumpkinPositions.size(), 11u);
  EXPECT_FALSE(w.File()->firstPlay);
  ASSERT_NE(w.Open(false), nullptr);
  EXPECT_EQ(w.Analytics(), (std::vector<std::string>{"HALLOWEEN_PLAYED_FIRST", "HALLOWEEN_PLAYED_AGAIN"}));
  EXPECT_EQ(engine::FindObjectOfType<Halloween::Tutorial::HalloweenTutorial>(), nullptr);
  EXPECT_FALSE(w.Screen().paused);
}

TEST(CandyScreen, AReopenedLevelIsTheOneLeftBehind) {
  CandyWorld w(json::array({ThreeCandies()}));
  w.Record().halloweenCurrencyCount = 10;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(0, 0);  // frees the first sweet
  w.Tap(2, 0);  // half the lollipop
  w.Tap(1, 2);  // nothing under it
  w.t.RunFor(2.5);
  w.Close();
  const auto left = *w.File();
  EXPECT_EQ(left.halloweenCurrencyCount, 7);

  ASSERT_NE(w.Open(), nullptr);
  EXPECT_EQ(Sorted(BoardPumpkins(w)), Sorted(left.pumpkinPositions));
  EXPECT_EQ(BoardPumpkins(w).size(), 9u);
  auto candies = w.Candies().Candies();
  ASSERT_EQ(candies.size(), 2u);
  EXPECT_EQ(candies[0]->itemData->ID, "candy-green");
  EXPECT_EQ(candies[0]->_obstructedPositions, (std::vector<Vector2Int>{Vector2Int{2, 1}})) << "half of it is uncovered";
  EXPECT_EQ(candies[1]->position, (Vector2Int{3, 2}));
  auto& slot0 = *w.Screen().bagSlotsDict.at(0);
  EXPECT_TRUE(slot0.candyInSlot);
  EXPECT_EQ(slot0.image->sprite(), slot0.slotData.unlockedSlotImage);
  EXPECT_FALSE(w.Screen().bagSlotsDict.at(1)->candyInSlot);
  // A restored slot keeps its picture's own size, where a new level sizes it from the level.
  const auto& picture = *slot0.slotData.lockedSlotImage;
  EXPECT_EQ(slot0._rectTransform->sizeDelta(), (engine::Vec2{static_cast<float>(picture.width), static_cast<float>(picture.height)}));
  EXPECT_EQ(w.Screen()._progressColorText->text(), "1/3");
  EXPECT_EQ(w.Screen()._hammerCountText->text(), "7");
  // The lollipop's last pumpkin frees it.
  w.Tap(2, 1);
  EXPECT_EQ(w.Candies().Candies().size(), 1u);
}

TEST(CandyScreen, ARestoreTrustsOnlyWhatFitsTheLevel) {
  CandyWorld w(json::array({Level("test-level", 3, 2, {{"candy-red", 0, 0}, {"candy-red", 2, 0}, {"candy-green", 1, 0}})}));
  auto& r = w.Record();
  r.firstPlay = false;
  r.currentLevelId = "test-level";
  r.currentLevelIndex = 7;  // past the one level there is
  // The first sweet's slot is filled, and the record still lists two sweets and a lollipop whose
  // slot it has no state for.
  r.itemsOnGrid = {"candy-red", "candy-red", "candy-green"};
  r.savedCandySlots = {std::make_shared<HalloweenMiniGameSave::SavedSlot>(), std::make_shared<HalloweenMiniGameSave::SavedSlot>()};
  r.savedCandySlots[0]->unlocked = true;
  r.savedCandySlots[1]->order = 1;
  r.pumpkinPositions = {{0, 0}, {2, 0}, {1, 1}, {3, 0}, {-1, 1}, {1, 9}};
  r.battlePassProgress.resize(2);
  r.battlePassProgress[0] = std::make_shared<HalloweenMiniGameSave::BattlePassSavedLevel>();
  r.battlePassProgress[0]->id = "pass-1";
  r.battlePassProgress[0]->completed = true;
  r.battlePassProgress[1] = std::make_shared<HalloweenMiniGameSave::BattlePassSavedLevel>();
  r.battlePassProgress[1]->id = "pass-2";
  ASSERT_NE(w.Open(), nullptr);

  // A candy whose slot is filled is not brought back; the others are, one per listed entry.
  auto candies = w.Candies().Candies();
  ASSERT_EQ(candies.size(), 2u);
  EXPECT_EQ(candies[0]->itemData->ID, "candy-green");
  EXPECT_EQ(candies[1]->position, (Vector2Int{2, 0}));
  // Pumpkins off the board are left out, each with a warning.
  EXPECT_EQ(Sorted(BoardPumpkins(w)), (std::vector<Vector2Int>{{0, 0}, {1, 1}, {2, 0}}));
  EXPECT_TRUE(w.Logged(engine::LogLevel::Warning, "Tried to place a pumpkin at (3, 0), outside the 3 x 2 board"));
  EXPECT_TRUE(w.Logged(engine::LogLevel::Warning, "(-1, 1), outside"));
  EXPECT_TRUE(w.Logged(engine::LogLevel::Warning, "(1, 9), outside"));
  // The slot the record has no state for starts empty.
  EXPECT_FALSE(w.Screen().bagSlotsDict.at(2)->candyInSlot);
  EXPECT_TRUE(w.Logged(engine::LogLevel::Warning, "The record has no state for bag slot 2"));
  // The index follows the saved level; the pass gets the entries it lacked.
  EXPECT_EQ(r.currentLevelIndex, 0);
  EXPECT_TRUE(w.Logged(engine::LogLevel::Warning, "The saved level index 7 is outside the 1 levels"));
  const auto& pass = GameData::Instance()->DatabaseReferences->BattlePassLevelContainer()->Items;
  ASSERT_EQ(w.File()->battlePassProgress.size(), pass.size());
  EXPECT_TRUE(w.File()->battlePassProgress[0]->completed) << "the entries it had are kept";
  EXPECT_EQ(w.File()->battlePassProgress.back()->id, pass.back()->ID);
  EXPECT_EQ(w.CountErrors(), 0);
}

TEST(CandyScreen, ASavedLevelWithEverySlotFilledIsFinishedAtOnceWithoutItsBoard) {
  CandyWorld w(json::array({ThreeCandies(), OneSweet("second")}));
  ASSERT_NE(w.Open(), nullptr);
  w.Close();
  auto& r = w.Record();
  for (auto& slot : r.savedCandySlots) slot->unlocked = true;
  r.battlePassProgress[0]->basicRewardClaimed = true;
  engine::Analytics().Clear();
  ASSERT_NE(w.Open(), nullptr);
  EXPECT_EQ(w.Candies().Candies().size(), 0u);
  EXPECT_TRUE(BoardPumpkins(w).empty());
  EXPECT_EQ(w.Analytics(), (std::vector<std::string>{"HALLOWEEN_PLAYED_AGAIN", "HALLOWEEN_LEVEL_COMPLETED:1"}));
  EXPECT_EQ(LevelUpPopup(), nullptr);
  w.t.RunFor(0.55);
  BP::BattlePassLevelUpPopup* popup = LevelUpPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(r.battlePassProgress[0]->completed);
  EXPECT_FALSE(popup->_basicClaimButton->gameObject()->activeSelf()) << "claimed before";
  EXPECT_TRUE(popup->_basicClaimedText->activeSelf());
  popup->ClosePopup();
  w.t.Steps(3);
  EXPECT_EQ(w.Record().currentLevelId, "second");
  EXPECT_EQ(w.Record().currentLevelIndex, 1);
}

TEST(CandyScreen, AFinishedLevelOpensItsPassLevelsPopupAndTheNextLoadsWhenItCloses) {
  CandyWorld w(json::array({OneSweet("first"), ThreeCandies("second")}));
  w.Record().halloweenCurrencyCount = 5;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(0, 0);
  // The last candy landed; the remaining pumpkins break by themselves, for no hammer.
  ASSERT_TRUE(w.t.StepUntil([&] { return w.Screen().currentLevelProgress == 1; }, 400));
  EXPECT_TRUE(BoardPumpkins(w).empty());
  EXPECT_EQ(w.Record().halloweenCurrencyCount, 4);
  EXPECT_EQ(LevelUpPopup(), nullptr);
  w.t.RunFor(0.45);
  EXPECT_EQ(LevelUpPopup(), nullptr);
  w.t.RunFor(0.1);
  BP::BattlePassLevelUpPopup* popup = LevelUpPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(w.Record().battlePassProgress[0]->completed);
  EXPECT_EQ(popup->_levelText->text(), "1");
  EXPECT_EQ(w.Record().currentLevelId, "first") << "the next level waits for the popup";
  popup->ClosePopup();
  popup->ClosePopup();
  w.t.Steps(3);
  EXPECT_EQ(w.Record().currentLevelIndex, 1) << "one next level for a popup closed twice";
  EXPECT_EQ(w.File()->currentLevelId, "second");
  EXPECT_EQ(w.Candies().gridTileSize, (Vector2Int{4, 3}));
  EXPECT_EQ(BoardPumpkins(w).size(), 12u);
  EXPECT_EQ(w.Screen()._levelText->text(), "Level 2");
}

TEST(CandyScreen, ALevelBeyondThePassLoadsTheNextWithoutAPopupOnceEveryCandyLanded) {
  // A pass of one level for three candy levels.
  CandyWorld w(json::array({OneSweet("first"), ThreeCandies("second"), OneSweet("third")}),
               [](testsupport::ContentOverride& c) {
                 c.Edit("battlePassLevels.json", [](json& j) { j["Items"] = json::array({j["Items"][0]}); });
               });
  auto& r = w.Record();
  r.halloweenCurrencyCount = 10;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(0, 0);
  w.t.RunFor(2.8);
  ASSERT_NE(LevelUpPopup(), nullptr);
  LevelUpPopup()->ClosePopup();
  w.t.Steps(3);
  ASSERT_EQ(r.currentLevelId, "second");
  ASSERT_EQ(w.Candies().Candies().size(), 3u);
  w.Tap(0, 0);
  w.Tap(2, 0);
  w.Tap(2, 1);
  w.t.RunFor(0.4);
  w.Tap(3, 2);
  // The first two land while the third still flies: its slot counts (it was taken when the candy
  // was freed), but the level does not finish under a flight.
  w.t.RunFor(2.0);
  EXPECT_EQ(w.Screen().currentLevelProgress, 3);
  EXPECT_EQ(w.Screen().animatingCandies.size(), 1u);
  // Asked for the next level now, the screen still waits for the last flight.
  w.Screen().StartLoadNextLevel();
  w.t.Steps(2);
  EXPECT_EQ(r.currentLevelIndex, 1);
  ASSERT_TRUE(w.t.StepUntil([&] { return r.currentLevelIndex == 2; }, 200));
  EXPECT_TRUE(w.Screen().animatingCandies.empty());
  w.t.RunFor(1.0);
  EXPECT_EQ(r.currentLevelIndex, 2) << "the finish of the level is the load asked for";
  EXPECT_EQ(LevelUpPopup(), nullptr) << "pass level 2 does not exist";
  EXPECT_EQ(r.currentLevelId, "third");
  ASSERT_EQ(r.battlePassProgress.size(), 1u);
  EXPECT_TRUE(r.battlePassProgress[0]->completed);
}

TEST(CandyScreen, TheLastLevelOpensTheEndlessBoardForGood) {
  CandyWorld w(json::array({OneSweet("only")}));
  auto& r = w.Record();
  r.halloweenCurrencyCount = 1;
  ASSERT_NE(w.Open(), nullptr);
  GameData& data = *GameData::Instance();
  Game::MiniGame::MiniGameManager::Instance();  // the running candy event adds its hammers
  auto hammersDrop = [&] {
    return std::any_of(data.extraItemDrops.begin(), data.extraItemDrops.end(),
                       [](const auto& drop) { return drop.Item() && drop.Item()->ID == "hammer-1"; });
  };
  ASSERT_TRUE(hammersDrop());
  w.Tap(0, 0);
  w.t.RunFor(2.8);
  ASSERT_NE(LevelUpPopup(), nullptr);
  LevelUpPopup()->ClosePopup();
  w.t.Steps(3);
  EXPECT_TRUE(r.allLevelsCleared);
  EXPECT_FALSE(hammersDrop()) << "the event's drops end with its levels";
  EXPECT_EQ(w.File()->pumpkinPositions.size(), 49u);
  EXPECT_EQ(BoardPumpkins(w).size(), 49u);
  EXPECT_TRUE(w.Screen().bagSlotsDict.empty());
  EXPECT_EQ(w.File()->currentLevelId, "only") << "the last level's id stays";
  EXPECT_TRUE(w.Screen()._hammerCountInf->activeSelf());
  EXPECT_FALSE(w.Screen()._hammerCountText->gameObject()->activeSelf());
  EXPECT_EQ(w.Screen()._levelText->text(), "Level");
  EXPECT_EQ(w.Screen()._progressColorText->text(), "Endless");

  // Taps cost nothing without hammers, and still count down those there are.
  EXPECT_EQ(r.halloweenCurrencyCount, 0);
  w.Tap(3, 3);
  EXPECT_FALSE(w.PumpkinAt(3, 3));
  r.halloweenCurrencyCount = 2;
  w.Tap(4, 4);
  EXPECT_EQ(r.halloweenCurrencyCount, 1);
  // A board broken to its last pumpkin stays empty until the screen opens again.
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y)
      if (w.PumpkinAt(x, y)) w.Tap(x, y);
  EXPECT_TRUE(BoardPumpkins(w).empty());
  w.t.RunFor(1.0);
  EXPECT_TRUE(BoardPumpkins(w).empty());
  w.Close();
  EXPECT_TRUE(w.File()->pumpkinPositions.empty());
  ASSERT_NE(w.Open(), nullptr);
  EXPECT_EQ(BoardPumpkins(w).size(), 49u);
  EXPECT_EQ(w.File()->pumpkinPositions.size(), 49u);
}

TEST(CandyScreen, TheScreenWritesWhenItClosesLosesFocusOrWinsAHammer) {
  CandyWorld w(json::array({ThreeCandies()}));
  w.Record().halloweenCurrencyCount = 3;
  ASSERT_NE(w.Open(), nullptr);
  w.Tap(1, 1);
  w.ForgetFile();
  w.t->NotifyFocus(false);
  w.t.Step();
  ASSERT_TRUE(w.File());
  EXPECT_EQ(w.File()->pumpkinPositions.size(), 11u);
  EXPECT_EQ(w.File()->halloweenCurrencyCount, 2);
  w.t->NotifyFocus(true);

  // A hammer won by an ad is written at once.
  w.AdReady();
  auto& button = *w.Screen()._rvHammerGet;
  w.ForgetFile();
  button.OnButtonPressed();
  w.t.Step();
  w.WatchAd();
  EXPECT_EQ(w.Record().halloweenCurrencyCount, 3);
  EXPECT_EQ(w.Screen()._hammerCountText->text(), "3");
  ASSERT_TRUE(w.File());
  EXPECT_EQ(w.File()->halloweenCurrencyCount, 3);

  w.Tap(1, 2);
  w.ForgetFile();
  w.Close();
  EXPECT_EQ(w.File()->pumpkinPositions.size(), 10u);
  EXPECT_FALSE(HalloweenMinigame::Instance) << "no screen once it is gone";
}

}  // namespace
