// The balloon game's rules: levels and goals, stars and what they pay, endless levels, lives and
// game over, the price tiers of a start and a restart, and restart as a full reset - on the game's
// screen as the screen manager opens it, with the shipped content (the first world's chains give
// nine normal levels).
#include <gtest/gtest.h>

#include <vector>

#include "core/GameAction.h"
#include "core/database/content/Item.h"
#include "core/save/records/PlayerData.h"
#include "tests/minigames/balloon/BalloonTestSupport.h"
#include "tests/support/SavedFiles.h"

namespace {

using namespace balloontest;

// Looks an item up by its id and skips empty places in the list. The result is null when no item
// has the id, so callers check it before use.
const Item* AnItem(const std::string& id) {
  for (const auto* item : GameData::Instance()->DatabaseReferences->ItemContainer()->Items)
    if (item && item->ID == id) return item;
  return nullptr;
}

// A game on a bare object: the rules alone, with every goal 1 so each catch finishes a level.
struct BareGame : ::testing::Test {
  BalloonWorld w;
  BalloonMiniGameManager* game = nullptr;
  std::vector<int> starLevels;
  BareGame() {
    // Added to a plain object, the game has no display or popups, so the rules must work without
    // them.
    game = engine::GameObject::Create("Balloon")->AddComponent<BalloonMiniGameManager>();
    // A single goal serves every level, because levels past the end of the list use its last
    // entry. The star test relies on this up to level index 12.
    game->itemsToCollectOnLevel = {1};
    game->rewardToAddByStar = {{{{CurrencyType::ENERGY, 1}}}, {{{CurrencyType::ENERGY, 2}}}, {{{CurrencyType::ENERGY, 4}}}};
    for (auto* list : {&game->OnFirstStarGet, &game->OnSecondStarGet, &game->OnThirdStarGet})
      list->Add([this] { starLevels.push_back(game->currentLevel); });
    // A paused game ignores catches, so CorrectHit would do nothing without this.
    game->IsPaused = false;
  }
};

// The stars fall at the whole part of one third and two thirds of maxLevel and at maxLevel itself:
// 8 gives 2, 5 and 8. With maxLevel 1 the first two would both fall at 0, but a level gives one
// star at most, so the second comes at 1 and there is no third.
TEST_F(BareGame, StarsComeAtAThirdTwoThirdsAndTheLastNormalLevelOnePerLevelAtMost) {
  struct Case {
    int maxLevel;
    std::vector<int> stars;
  };
  const Case cases[] = {{0, {0}},       {1, {0, 1}},    {2, {0, 1, 2}}, {3, {1, 2, 3}},
                        {4, {1, 2, 4}}, {5, {1, 3, 5}}, {6, {2, 4, 6}}, {7, {2, 4, 7}},
                        {8, {2, 5, 8}}, {9, {3, 6, 9}}, {12, {4, 8, 12}}};
  for (const auto& c : cases) {
    // One game runs all the cases, so everything a run changes is put back first.
    starLevels.clear();
    game->currentLevel = 0;
    game->collectedStars = 0;
    game->IsEndlessMode = false;
    game->maxLevel = c.maxLevel;
    // Indexes 0 to maxLevel are maxLevel + 1 levels of one catch each; the last catch ends the
    // normal levels.
    for (int level = 0; level <= c.maxLevel; ++level) game->CorrectHit();
    EXPECT_EQ(starLevels, c.stars) << "maxLevel " << c.maxLevel;
    EXPECT_TRUE(game->IsEndlessMode) << "the last normal level starts endless mode, maxLevel " << c.maxLevel;
    EXPECT_EQ(game->currentLevel, c.maxLevel + 1);
  }
}

TEST_F(BareGame, EndlessLevelsGrowByTheirStepAndPaySoftAndHardInTurn) {
  // In this order: the hard reward, the soft reward, the step by which goals grow, and the first
  // goal. The goals are therefore 4, 6, 8 and so on.
  game->endlessModeData = {{CurrencyType::HARD, 3}, {CurrencyType::SOFT, 20}, 2, 4};
  game->maxLevel = 5;
  // Six catches finish the indexes 0 to 5 and leave the game at index 6, the first endless level.
  for (int level = 0; level <= 5; ++level) game->CorrectHit();
  ASSERT_TRUE(game->IsEndlessMode);
  EXPECT_EQ(game->endlessModeItemsToCollect, 4) << "the first endless level asks the base goal";
  // maxLevel 5 is odd: the first endless level pays the hard reward, announced already.
  EXPECT_EQ(game->EndlessModeHardReward(), 3);
  // Read after the normal levels, so that the star rewards do not enter the differences below.
  const int soft = w.Balance(CurrencyType::SOFT), hard = w.Balance(CurrencyType::HARD);
  for (int i = 0; i < 4; ++i) game->CorrectHit();
  EXPECT_EQ(w.Balance(CurrencyType::HARD), hard + 3) << "endless level 7 (index 6, even) pays hard";
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), soft);
  EXPECT_EQ(game->endlessModeItemsToCollect, 6) << "4 + 2 x 1";
  for (int i = 0; i < 6; ++i) game->CorrectHit();
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), soft + 20) << "index 7, odd, pays soft";
  EXPECT_EQ(game->endlessModeItemsToCollect, 8);
  // The game is now at index 8, which is even and will pay hard. The sum shows 3 + 3 although just
  // the first 3 have reached the balance.
  EXPECT_EQ(game->EndlessModeHardReward(), 6) << "the next level's hard reward is counted when announced";
}

// The ratio is the level divided by maxLevel, as in 3 / 4 = 0.75. With maxLevel 0 that division
// has no result, so level 0 reads as empty and level 1 as full.
TEST_F(BareGame, TheFillBarNeverDividesByNothingWithASingleNormalLevel) {
  game->maxLevel = 0;
  EXPECT_EQ(game->FillRatio(0), 0.0f);
  EXPECT_EQ(game->FillRatio(1), 1.0f);
  game->maxLevel = 4;
  EXPECT_FLOAT_EQ(game->FillRatio(3), 0.75f);
}

TEST(BalloonPriceTiers, TheLastTierTheCountReachesSellsAndBelowEveryTierTheCheapestThreshold) {
  ShopItem a, b, c;
  using Tier = BalloonMiniGameManager::HardCurrencyCostData;
  // Each tier names the count from which it sells. For a count of 4 the tiers from 0 and 2 are
  // reached and the one from 5 is not, so the later of the two, b, is chosen.
  const std::vector<Tier> tiers = {{0, &a}, {2, &b}, {5, &c}};
  const std::pair<int, const ShopItem*> cases[] = {{0, &a}, {1, &a}, {2, &b}, {4, &b}, {5, &c}, {50, &c}};
  for (auto [count, item] : cases) EXPECT_EQ(BalloonMiniGameManager::GetShopItem(tiers, count), item) << count;
  // A count of 0 reaches neither tier. The one from 1 is taken although it stands second, so the
  // order of the list does not decide here.
  EXPECT_EQ(BalloonMiniGameManager::GetShopItem({{3, &b}, {1, &a}}, 0), &a) << "no tier from 0: the smallest threshold";
  // Without tiers there is nothing to sell, and callers get null.
  EXPECT_EQ(BalloonMiniGameManager::GetShopItem({}, 3), nullptr);
}

// ---------------------------------------------------------------- on the game's screen
struct OpenGame : ::testing::Test {
  BalloonWorld w;
  int dailyPlayed = 0;
  OpenGame() {
    GameAction::DailyPlayedMinigame.Add([this] { ++dailyPlayed; });
  }
};

TEST_F(OpenGame, ItOpensPausedAtLevelOneBehindAStartPopupWithTheFreeTierAndTheStarSums) {
  BalloonMiniGameManager* game = w.Open();
  ASSERT_NE(game, nullptr);
  BallonMiniGameHUD& hud = *game->miniGameHUD;
  EXPECT_TRUE(game->IsPaused);
  // The last of the ten items merges into nothing, so nine can be dropped, at the indexes 0 to 8.
  EXPECT_EQ(game->MaxLevel(), 8) << "the flowers chain of the first world has ten items";
  // The display counts levels from 1 while the game counts them from 0.
  EXPECT_EQ(Text(hud.levelText), "1");
  EXPECT_EQ(Text(hud.collectedItemsText), "0/3");
  EXPECT_FALSE(hud.targetItem->gameObject()->activeSelf());
  ASSERT_TRUE(hud.startPanel->gameObject()->activeSelf());
  EXPECT_TRUE(game->startGameButtonsData.freeButton->gameObject()->activeSelf());
  EXPECT_FALSE(game->startGameButtonsData.hardButton->gameObject()->activeSelf());
  EXPECT_FALSE(game->startGameButtonsData.adButton->gameObject()->activeSelf());
  auto& texts = static_cast<StartBalloonMiniGamePanel&>(*hud.startPanel).texts;
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(Text(texts[0]), "+10");
  // The stars pay 10, 15 and 25 in their first entries, so the popup shows 10, 10 + 15 = 25 and 25
  // + 25 = 50.
  EXPECT_EQ(Text(texts[1]), "+25") << "running sums of the first entry of each star";
  EXPECT_EQ(Text(texts[2]), "+50");
}

TEST_F(OpenGame, AStartCountsOnceAndIsWrittenAndTwoPressesNeverStartTwoRuns) {
  BalloonMiniGameManager* game = w.Open();
  int started = 0;
  game->OnGameStarted.Add([&] { ++started; });
  game->startGameButtonsData.freeButton->OnButtonPressed();
  game->startGameButtonsData.freeButton->OnButtonPressed();
  // Calling the start directly is refused as well, so the guard lies in the game and not just in
  // the button.
  game->StartGame();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(game->IsPaused);
  EXPECT_FALSE(game->miniGameHUD->startPanel->gameObject()->activeSelf());
  EXPECT_EQ(w.Player()._PlayedEventAmount, 1);
  // Read from disk, because the count has to be saved at the start itself and not at the end of
  // the run.
  const auto saved = testsupport::ReadSavedFile<PlayerData>(w.t->app.persistentDataPath + "/userPreferences.dat");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->_PlayedEventAmount, 1);
}

TEST_F(OpenGame, TheFirstCatchSetsTheTargetAndCountsAndALevelDoneMovesToTheNextOne) {
  BalloonMiniGameManager* game = w.Open();
  w.Start(game);
  int assigned = 0, correct = 0, levelChanged = 0;
  game->OnTargetItemAssigned.Add([&] { ++assigned; });
  game->OnCorrectHit.Add([&] { ++correct; });
  game->OnLevelChanged.Add([&] { ++levelChanged; });
  const Item* flower = AnItem("flowers-1");
  ASSERT_NE(flower, nullptr);
  // Counts as the first of the three items but raises a different action from CorrectHit, so two
  // more catches finish the level.
  game->AssignTargetItem(flower);
  BallonMiniGameHUD& hud = *game->miniGameHUD;
  EXPECT_EQ(assigned, 1);
  EXPECT_EQ(correct, 0) << "the first counted catch of a level is no correct hit";
  EXPECT_EQ(Text(hud.collectedItemsText), "1/3");
  ASSERT_NE(flower->Icon(), nullptr);
  EXPECT_TRUE(hud.targetItem->gameObject()->activeSelf());
  EXPECT_EQ(hud.targetItem->sprite(), flower->Icon());
  // The second picture shows what the target merges into.
  EXPECT_EQ(hud.resultItem->sprite(), flower->MergeItem()->Icon());
  game->CorrectHit();
  game->CorrectHit();
  EXPECT_EQ(correct, 2);
  EXPECT_EQ(levelChanged, 1);
  EXPECT_EQ(game->CurrentLevel(), 1);
  EXPECT_EQ(Text(hud.levelText), "2");
  EXPECT_EQ(Text(hud.collectedItemsText), "0/4");
  EXPECT_FALSE(hud.targetItem->gameObject()->activeSelf()) << "the next level's target is not known yet";
  EXPECT_EQ(game->CollectedStars(), 0) << "maxLevel 8: the first star comes with level index 2";
}

TEST_F(OpenGame, StarsPayEveryEntryOfTheirListAndReachThePlayerFile) {
  BalloonMiniGameManager* game = w.Open();
  w.Start(game);
  const int energy = w.Balance(CurrencyType::ENERGY), soft = w.Balance(CurrencyType::SOFT);
  // Levels 1 to 6 (goals 3 to 8): stars after the levels shown as 3 and 6.
  for (int level = 0; level < 6; ++level)
    while (game->CurrentLevel() == level) game->CorrectHit();
  EXPECT_EQ(game->CollectedStars(), 2);
  EXPECT_EQ(w.Balance(CurrencyType::ENERGY), energy + 10 + 15);
  // The 20 come from a further entry in a star's reward list. The popup's sums use the first
  // entries, but the payment covers them all.
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), soft + 20);
  const auto saved = testsupport::ReadSavedFile<PlayerData>(w.t->app.persistentDataPath + "/userPreferences.dat");
  ASSERT_TRUE(saved.has_value());
  // Stays at -1 when the file holds no soft currency, so a missing entry fails the check and does
  // not pass as a zero balance.
  int savedSoft = -1;
  for (const auto& c : saved->_Currency)
    if (c && c->_Type == CurrencyType::SOFT) savedSoft = c->_Count;
  EXPECT_EQ(savedSoft, soft + 20);
}

TEST_F(OpenGame, ABombEndsTheRunAtOnceMarkingOneLifeAndNothingCountsAfterTheGameOver) {
  BalloonMiniGameManager* game = w.Open();
  w.Start(game);
  int gameOvers = 0;
  game->OnBombHit.Add([&] { ++gameOvers; });
  // A bomb takes all three lives at once, while a wrong item takes one.
  game->IncorrectHit(true);
  EXPECT_EQ(game->lifes, 0);
  EXPECT_TRUE(game->IsPaused);
  // Whatever else the character touched in that frame is not handled.
  game->IncorrectHit(false);
  game->IncorrectHit(true);
  game->CorrectHit();
  EXPECT_EQ(game->lifes, 0);
  EXPECT_EQ(game->collectedItems, 0);
  // The game over is reported once, although two more hits arrive after it.
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(dailyPlayed, 1) << "one played mini-game for the daily quests";
  // Added up over both characters, so the check holds whichever of them is playing.
  int lost = 0;
  for (auto& life : game->miniGameHUD->dogData.mirelLifes) lost += life->IsLost();
  for (auto& life : game->miniGameHUD->dogData.zaphelLifes) lost += life->IsLost();
  EXPECT_EQ(lost, 1) << "a bomb marks one life icon";
  auto& popup = static_cast<LifesBalloonMiniGamePanel&>(*game->miniGameHUD->lifePanel);
  EXPECT_TRUE(popup.gameObject()->activeSelf());
  EXPECT_FALSE(popup.prizeText->gameObject()->activeSelf()) << "no star earned";
  EXPECT_FALSE(popup.energy->activeSelf());
  EXPECT_FALSE(popup.hard->activeSelf()) << "normal mode";
  for (auto& star : popup.stars) EXPECT_FALSE(star->activeSelf());
}

TEST_F(OpenGame, TheThirdWrongItemEndsTheRunAndARestartIsAFullResetPricedByEarlierRestarts) {
  BalloonMiniGameManager* game = w.Open();
  w.Start(game);
  // Three finished levels, up to index 2, which is where the first star lies when maxLevel is 8.
  for (int level = 0; level < 3; ++level)
    while (game->CurrentLevel() == level) game->CorrectHit();
  ASSERT_EQ(game->CollectedStars(), 1);
  // Two wrong items leave one of the three lives, so the run goes on and no played game is
  // reported yet.
  game->IncorrectHit(false);
  game->IncorrectHit(false);
  EXPECT_FALSE(game->IsPaused);
  EXPECT_EQ(dailyPlayed, 0);
  game->IncorrectHit(false);
  EXPECT_TRUE(game->IsPaused);
  EXPECT_EQ(dailyPlayed, 1);
  auto& popup = static_cast<LifesBalloonMiniGamePanel&>(*game->miniGameHUD->lifePanel);
  EXPECT_EQ(Text(popup.prizeText), "+10");
  EXPECT_TRUE(popup.stars[0]->activeSelf());
  EXPECT_FALSE(popup.stars[1]->activeSelf());
  // No restart bought yet: the free tier.
  auto& lifes = game->lifesButtonsData;
  ASSERT_TRUE(lifes.freeButton->gameObject()->activeSelf());
  int restarted = 0, cleared = 0;
  game->OnRestarted.Add([&] { ++restarted; });
  game->OnGameRestarted.Add([&] { ++cleared; });
  lifes.freeButton->OnButtonPressed();
  // The first press has already set the game running, so this one has no game over to restart
  // from.
  lifes.freeButton->OnButtonPressed();
  EXPECT_EQ(restarted, 1) << "a second press does not restart a running game";
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(game->IsPaused);
  EXPECT_EQ(game->lifes, 3);
  EXPECT_EQ(game->CurrentLevel(), 0);
  EXPECT_EQ(game->CollectedStars(), 0);
  EXPECT_EQ(Text(game->miniGameHUD->levelText), "1");
  EXPECT_EQ(Text(game->miniGameHUD->collectedItemsText), "0/3");
  for (auto& life : game->miniGameHUD->dogData.mirelLifes) EXPECT_FALSE(life->IsLost());
  for (auto& life : game->miniGameHUD->dogData.zaphelLifes) EXPECT_FALSE(life->IsLost());
  EXPECT_EQ(w.Player()._PlayedEventAmount, 1) << "a restart is no start";
  // This count picks the tier of the next restart: at 1 the free tier is over, and gems or an ad
  // are offered.
  EXPECT_EQ(w.Player()._EventRestoreLifeAmount, 1);
  // The next game over offers the restart for gems, or an ad.
  game->IncorrectHit(true);
  EXPECT_FALSE(lifes.freeButton->gameObject()->activeSelf());
  ASSERT_TRUE(lifes.hardButton->gameObject()->activeSelf());
  EXPECT_TRUE(lifes.adButton->gameObject()->activeSelf());
  EXPECT_EQ(lifes.hardButton->shopItem->ID, "balloon-restart-gems-1");
  const int gems = w.Balance(CurrencyType::HARD);
  lifes.hardButton->OnButtonPressed();
  // The restart costs five gems, taken at once with the press.
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems - 5);
  EXPECT_EQ(restarted, 2);
}

TEST_F(OpenGame, ARestartForAnAdWaitsForTheAdAndOnlyThePressedButtonIsGranted) {
  // An ad is made available before the game opens, so that the ad button has something to show.
  w.AdReady();
  BalloonMiniGameManager* game = w.Open();
  w.Start(game);
  game->IncorrectHit(true);
  w.Player()._EventRestoreLifeAmount = 1;  // as after an earlier restart: the ad tier
  // The popup was filled for a count of 0 when the run ended. Showing it again picks the buttons
  // for the changed count.
  game->ShowNoLifePopup();
  auto& lifes = game->lifesButtonsData;
  ASSERT_TRUE(lifes.adButton->gameObject()->activeSelf());
  int restarted = 0;
  game->OnRestarted.Add([&] { ++restarted; });
  lifes.adButton->OnButtonPressed();
  w.t.Steps(3);
  EXPECT_EQ(restarted, 0) << "the ad has not been watched";
  // Waiting is kept per button. The finished ad is granted to the button that waits, so the gem
  // button beside it must not be waiting.
  EXPECT_TRUE(lifes.adButton->waitingForPurchase());
  EXPECT_FALSE(lifes.hardButton->waitingForPurchase());
  // Finishing the ad is what restarts the game and ends the wait.
  w.WatchAd();
  EXPECT_EQ(restarted, 1);
  EXPECT_FALSE(lifes.adButton->waitingForPurchase());
  EXPECT_FALSE(game->IsPaused);
}

TEST_F(OpenGame, ASecondOpeningWhileTheGameIsOpenLeavesTheOpenGameAlone) {
  BalloonMiniGameManager* first = w.Open();
  // Made directly and not through the screen manager, so it is the game itself that has to notice
  // the one already open.
  engine::Instantiate(::UI::ScreenTemplates::BalloonMiniGameManager, nullptr);
  w.t.Steps(2);
  std::vector<BalloonMiniGameManager*> open;
  for (auto* game : engine::FindObjectsOfType<BalloonMiniGameManager>())
    if (!game->gameObject()->IsDestroyQueued()) open.push_back(game);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0], first);
  EXPECT_EQ(BalloonMiniGameManager::Current(), first);
  first->CloseMiniGame();
  w.t.Steps(2);
  // Closing clears the current game; a pointer left behind would make the next opening look like a
  // second one.
  EXPECT_EQ(BalloonMiniGameManager::Current(), nullptr);
  EXPECT_NE(w.Open(), nullptr) << "once closed it opens again";
}

}  // namespace
