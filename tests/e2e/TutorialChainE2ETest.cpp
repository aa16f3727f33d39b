// The tutorials chained after the merging one, through the real scenes and input, each played
// by the bot that follows the hand: what each one drives is really done (a piece of furniture
// bought, a collection gift claimed), a game killed in the middle of one starts it again from
// its first step, and one whose target is missing ends with a warning and the screen given back.
#include <gtest/gtest.h>

#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "core/save/records/TutorialSaveData.h"
#include "engine/ui/EventSystem.h"
#include "progression/currencies/CurrencyManager.h"
#include "core/save/records/CollectedItemData.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/iteminfo/UICollectionInfo.h"
#include "core/GameAction.h"
#include "core/save/records/SpawnerData.h"
#include "core/save/records/GridsSave.h"
#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/mergescreen/MergingController.h"
#include "engine/sdk/Analytics.h"
#include "progression/GameManager.h"
#include "board/generator/ItemGenerator.h"
#include "screens/tutorial/TutorialControllerBackpack.h"
#include "screens/tutorial/TutorialControllerBagColdown.h"
#include "screens/tutorial/TutorialControllerChest.h"
#include "screens/tutorial/TutorialControllerCollection.h"
#include "screens/tutorial/TutorialControllerMergeInfo.h"
#include "screens/tutorial/TutorialControllerNPC.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialControllerQuestList.h"
#include "screens/tutorial/TutorialControllerShop.h"
#include "screens/quests/UIQuestList.h"
#include "screens/quests/UIQuestListItem.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/QuestProgress.h"
#include "screens/tutorial/TutorialControllerTown.h"
#include "screens/tutorial/TutorialInfoPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/TutorialSaves.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"
#include "screens/tutorial/builders/TutorialTemplates.h"

namespace {

using e2e::Completed;
using e2e::HandGestures;
using e2e::MarkCompleted;
using e2e::PlayTheMergingTutorial;
using e2e::Session;
using e2e::TutorialsOn;
using e2e::UpTo;
using namespace testsupport::bot;

TutorialControllerTown* Script() { return engine::FindObjectOfType<TutorialControllerTown>(); }
TutorialControllerCollection* CollectionScript() { return engine::FindObjectOfType<TutorialControllerCollection>(); }

std::vector<std::string> Acquired(const std::filesystem::path& saves) {
  const auto record = e2e::ReadSave<TownTasksDatas>(saves, "/townTasks.dat");
  return record.Datas.empty() ? std::vector<std::string>{} : record.Datas.front()->_TownTaskSave->_AcquiredTownFurnishingObjectsID;
}

// The screen takes touches again once the tutorial is over.
void ExpectTheScreenBack(Session& game) {
  game.t.RunFor(1.5);
  EXPECT_TRUE(TutorialManager::Instance->raycastTargets().empty());
  EXPECT_TRUE(TutorialManager::Instance->_disabledButtons().empty());
  EXPECT_TRUE(engine::EventSystem::current() && engine::EventSystem::current()->enabled());
  EXPECT_EQ(TutorialManager::Instance->GetUIBgController(), nullptr);
  EXPECT_TRUE(UI::UIController::Instance->mergeButton()->interactable());
  EXPECT_TRUE(UserPreferences::Instance()->canSave());
}

// The town tutorial's end, ordinary or not, hands over to the next one: the gate is closed
// again and the characters' tutorial scrolls the town to Mirel and highlights her bubble.
void ExpectTheChainGoesOn(Session& game) {
  EXPECT_EQ(e2e::ReadSave<TutorialSaveData>(game.t->app.persistentDataPath, "/tutorial.dat")._completedTutorialsIds,
            (std::vector<std::string>{"Merging", "Backpack", "QuestList", "TownBuild"}));
  EXPECT_FALSE(UserPreferences::Instance()->canSave());
  auto* next = engine::FindObjectOfType<TutorialControllerNPC>();
  ASSERT_TRUE(game.t.StepUntil(
      [&] {
        TutorialBgController* bg = next->bgController();
        return next->IsRunning() && bg && !bg->currentHoles.empty();
      },
      1500))
      << "running " << next->IsRunning() << ", abandoned " << next->abandoned();
  EXPECT_FALSE(next->abandoned());
}

class TutorialChainE2E : public e2e::GameTest {};

// The backpack tutorial follows the merging one at once; killed during it, the game starts it
// again from its first step, and played to its end it leaves the seed back on the board, the
// backpack empty and the bags dropping as they do outside the tutorials.
TEST_F(TutorialChainE2E, TheBackpackTutorialFollowsTheMergingOneAndAKillInTheMiddleStartsItAgain) {
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    PlayTheMergingTutorial(game);
    auto* script = engine::FindObjectOfType<TutorialControllerBackpack>();
    ASSERT_TRUE(game.t.StepUntil([&] { return script->IsRunning() && script->clickSequence.IsActive(); }, 400));
    EXPECT_FALSE(UserPreferences::Instance()->canSave());
  }  // killed during the backpack tutorial
  ASSERT_EQ(e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat")._completedTutorialsIds,
            std::vector<std::string>{"Merging"});

  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  int drags = 0;
  bot.onHandGesture = [&](const Gesture& g) { drags += g.drag ? 1 : 0; };
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Backpack"); })) << bot.failure();
  auto* script = engine::FindObjectOfType<TutorialControllerBackpack>();
  EXPECT_FALSE(script->abandoned());
  EXPECT_EQ(drags, 1);  // the seed onto the backpack button
  // The bag, the drag, the backpack button, the stored seed, the slot purchase and the close.
  EXPECT_GE(HandGestures(bot), 5);
  EXPECT_EQ(GamePlay::GameManager::Instance->backpackMergingGridController()->GetFirstItem(), nullptr);
  EXPECT_EQ(ItemGenerator::Instance()->forcedItem, nullptr);
  EXPECT_EQ(e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat")._completedTutorialsIds,
            (std::vector<std::string>{"Merging", "Backpack"}));
}

// A full backpack would refuse the seed for ever: the tutorial ends at once, with a warning.
TEST_F(TutorialChainE2E, WithAFullBackpackTheBackpackTutorialEndsWithAWarning) {
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    PlayTheMergingTutorial(game);
  }
  e2e::EditSave(saves.path(), "/gridsData.dat", [](nlohmann::ordered_json& j) {
    for (auto& row : j["_BackpackGridTileSave"]["_GridTilesForSave"])
      if (row["_State"] == 0) {
        row["_State"] = 1;
        row["_ItemID"] = "flowers-2";
      }
  });
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ASSERT_TRUE(game.t.StepUntil([] { return Completed("Backpack"); }, 600));
  EXPECT_TRUE(engine::FindObjectOfType<TutorialControllerBackpack>()->abandoned());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The Backpack tutorial cannot go on (the backpack is full"));
  // The chain goes on to the quest-list tutorial.
  auto* next = engine::FindObjectOfType<TutorialControllerQuestList>();
  EXPECT_TRUE(game.t.StepUntil([&] { return next->IsRunning() && next->clickSequence.IsActive(); }, 400));
}

// The quest list opened, a quest that was not pinned pinned, and the list closed.
TEST_F(TutorialChainE2E, TheQuestListTutorialPinsAQuestThatWasNotPinned) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack"});
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  const ::Quest* pinnedQuest = nullptr;
  bot.onHandGesture = [&](const Gesture& g) {
    Quests::UIQuestList* list = Quests::UIQuestList::Instance.get();
    if (!list || pinnedQuest) return;
    for (const Quests::UIQuestListItem* row : engine::FindObjectsOfType<Quests::UIQuestListItem>())
      if (row->pinButton() && bot.sight().TapTaker(g.from) == row->pinButton()->gameObject() && row->AttachedProgress()) {
        EXPECT_FALSE(row->AttachedProgress()->IsPinned());
        pinnedQuest = row->AttachedProgress()->_Quest;
      }
  };
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("QuestList"); })) << bot.failure();
  EXPECT_FALSE(engine::FindObjectOfType<TutorialControllerQuestList>()->abandoned());
  EXPECT_EQ(HandGestures(bot), 3);  // the list's button, a pin, the close button
  ASSERT_NE(pinnedQuest, nullptr) << "the hand pointed at a quest's pin";
  bool pinnedNow = false;
  auto* prefs = UserPreferences::Instance();
  for (const auto& progress : prefs->questData()->_WhimQuestProgressSaved->_WhimQuestsInProgress)
    if (progress && progress->_Quest == pinnedQuest) pinnedNow = progress->IsPinned();
  EXPECT_TRUE(pinnedNow);
  EXPECT_TRUE(Quests::UIQuestList::Instance ? Quests::UIQuestList::Instance->canRefresh : true);
}

TEST_F(TutorialChainE2E, TheTownTutorialBuysTheFirstPieceTheStarsCover) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList"});
  const int stars = e2e::SavedBalance(saves.path(), CurrencyType::STARS);
  ASSERT_GE(stars, 5);
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  // Resumed from its first step: the merge screen opens and the card comes up.
  ASSERT_TRUE(game.t.StepUntil([] { return engine::FindObjectOfType<TutorialInfoPanel>() != nullptr; }, 400));
  ASSERT_NE(game.Grid(), nullptr);
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("TownBuild"); })) << bot.failure();
  EXPECT_FALSE(Script()->abandoned());
  // Card, back to town, build button, the piece's buy button.
  int popups = 0;
  for (const Gesture& g : bot.gestures()) popups += g.why == "popup" ? 1 : 0;
  EXPECT_GE(HandGestures(bot), 3);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS), stars - 5);
  EXPECT_EQ(Acquired(saves.path()), std::vector<std::string>{"cottage-1"});
  ExpectTheChainGoesOn(game);
}

// No piece the stars cover: the tutorial cannot point at a buy button, so it ends there, with a
// warning, through its ordinary end, and the player has the town to play in.
TEST_F(TutorialChainE2E, WithNoPieceToBuyItEndsWithAWarningAndGivesTheScreenBack) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList"});
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& j) {
    for (auto& currency : j["_Currency"])
      if (currency["_Type"] == static_cast<int>(CurrencyType::STARS)) currency["_Count"] = 0;
  });
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("TownBuild"); })) << bot.failure();
  EXPECT_TRUE(Script()->abandoned());
  ExpectTheChainGoesOn(game);
  EXPECT_TRUE(Acquired(saves.path()).empty());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The TownBuild tutorial cannot go on"));
}

void UpToTheCollectionTutorial(const std::string& ntp, const std::filesystem::path& saves) {
  UpTo(ntp, saves, {"Backpack", "QuestList", "TownBuild", "NPC", "ItemInfo", "Shop", "Skins"});
}


// From the home screen into the board, four seeds, free play until a quest pays a bag, that bag,
// its information popup opened and closed, a drop from it, the next hand-in and the card.
TEST_F(TutorialChainE2E, TheItemInfoTutorialLeadsToTheNewBagsInformationAndTheNextHandIn) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList", "TownBuild", "NPC"});
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  const std::size_t handedIn = QuestsHandedIn();
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  bool sawInfo = false;
  bot.onHandGesture = [&](const Gesture&) {
    auto* infos = ItemInfo::ItemInfoManager::Instance();
    sawInfo = sawInfo || (infos && infos->currentInfoPanel && infos->currentInfoPanel->gameObject()->activeInHierarchy());
  };
  ASSERT_TRUE(bot.Play([] { return Completed("ItemInfo"); })) << bot.failure();
  auto* script = engine::FindObjectOfType<TutorialControllerMergeInfo>();
  EXPECT_FALSE(script->abandoned());
  EXPECT_TRUE(sawInfo) << "the hand pointed at the information popup's exit";
  // The wish handed in at the end (a resumed run points at the bag the earlier quests paid).
  EXPECT_GE(QuestsHandedIn(), handedIn + 1);
  // The merge button, the bag's first tap and four drops, the new bag, the info button, the
  // popup's exit, and a tap or two for the new bag's drop.
  EXPECT_GE(HandGestures(bot), 1 + 5 + 3 + 1);
  // The shop tutorial follows it, from the merge screen it leaves the player on.
  EXPECT_FALSE(UserPreferences::Instance()->canSave());
  ASSERT_TRUE(bot.FollowTutorials(AllTutorialsCompleted)) << bot.failure();
  ExpectTheScreenBack(game);
}

// From the merge screen back to the town, the shop's button, and the shop left to the player
// until it is closed.
TEST_F(TutorialChainE2E, TheShopTutorialShowsTheShopButtonAndEndsWhenTheShopIsClosed) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList", "TownBuild", "NPC", "ItemInfo"});
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  auto* home = UI::UIController::Instance.get();
  EXPECT_FALSE(home->shopButton()->gameObject()->activeInHierarchy());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  std::vector<std::string> popups;
  bot.onPopup = [&](const PopupSeen& popup) { popups.push_back(popup.name); };
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Shop"); })) << bot.failure();
  EXPECT_FALSE(engine::FindObjectOfType<TutorialControllerShop>()->abandoned());
  EXPECT_EQ(HandGestures(bot), 2);  // back to the town, the shop's button
  ASSERT_EQ(popups.size(), 1u);     // the shop, closed by its own button
  EXPECT_TRUE(home->shopButton()->gameObject()->activeInHierarchy());
  ASSERT_TRUE(bot.Play(AllTutorialsCompleted)) << bot.failure();
  ExpectTheScreenBack(game);
}

TEST_F(TutorialChainE2E, TheCollectionTutorialShowsTheBookClaimsTheFirstGiftAndEndsTheWholeTutorial) {
  UpToTheCollectionTutorial(ntp.hostPort(), saves.path());
  const int coins = e2e::SavedBalance(saves.path(), CurrencyType::SOFT);
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  auto* home = UI::UIController::Instance.get();
  EXPECT_FALSE(home->collectionButton()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(home->_wheelOfFortuneButton->gameObject()->activeInHierarchy());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Collection"); })) << bot.failure();
  EXPECT_FALSE(CollectionScript()->abandoned());
  int hand = 0;
  for (const Gesture& g : bot.gestures()) hand += g.why == "hand" ? 1 : 0;
  EXPECT_EQ(hand, 2);  // the book's button, the first gift
  ExpectTheScreenBack(game);
  // The book's button stays, and the end of the whole tutorial brings the wheel and the dailies.
  EXPECT_TRUE(home->collectionButton()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(home->_wheelOfFortuneButton->gameObject()->activeInHierarchy());
  EXPECT_TRUE(home->_dailyQuestsButton->gameObject()->activeInHierarchy());
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_TRUE(player._collectionTutorialShown);
  EXPECT_GT(e2e::SavedBalance(player, CurrencyType::SOFT), coins);
  int claimed = 0;
  for (const auto& chain : e2e::ReadSave<CollectedItemData>(saves.path(), "/collectedItemData.dat").collection)
    for (const auto& item : chain->Items) claimed += item->IsUnlocked ? 1 : 0;
  EXPECT_EQ(claimed, 1);
}

// Every gift already claimed: nothing to point at in the book, so the tutorial ends there.
TEST_F(TutorialChainE2E, WithNoGiftToClaimTheCollectionTutorialEndsWithAWarningAndGivesTheScreenBack) {
  UpToTheCollectionTutorial(ntp.hostPort(), saves.path());
  e2e::EditSave(saves.path(), "/collectedItemData.dat", [](nlohmann::ordered_json& j) {
    for (auto& chain : j["collection"])
      for (auto& item : chain["Items"]) item["IsUnlocked"] = true;
  });
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Collection"); })) << bot.failure();
  EXPECT_TRUE(CollectionScript()->abandoned());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The Collection tutorial cannot go on"));
  ExpectTheScreenBack(game);
  EXPECT_TRUE(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")._collectionTutorialShown);
}

// A game whose chain of tutorials is done; the chest tutorial comes with the first level-up.
void ChainDone(const std::string& ntp, const std::filesystem::path& saves) {
  UpTo(ntp, saves, {"Backpack", "QuestList", "TownBuild", "NPC", "ItemInfo", "Shop", "Skins", "Collection"});
}

// What a furniture purchase does: its experience, then the level-up popup, whose closing asks for
// the chest tutorial.
void LevelUp(Session& game) {
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(1);
  GameAction::AddExperience.Invoke(20, false);
  GameAction::TryLevelUp.Invoke();
}

int ChestsOnTheSavedGrid(const std::filesystem::path& saves) {
  const auto grids = e2e::ReadSave<GridsSave>(saves, "/gridsData.dat");
  int n = 0;
  if (grids._WorldGridTileSave)
    for (const auto& row : grids._WorldGridTileSave->_GridTilesForSave) n += row->_ItemID == "chest-coins" ? 1 : 0;
  return n;
}

TEST_F(TutorialChainE2E, TheChestTutorialPlacesTheLevelChestAndEndsAfterItsDropWithExtrasAllowed) {
  ChainDone(ntp.hostPort(), saves.path());
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  LevelUp(game);
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  bool marked = false;
  bot.onHandGesture = [&](const Gesture&) {
    marked = marked || UserPreferences::Instance()->tutorialSaveData()->startedTutorial == "Chest";
  };
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Chest"); })) << bot.failure();
  auto* script = engine::FindObjectOfType<TutorialControllerChest>();
  EXPECT_FALSE(script->abandoned());
  EXPECT_TRUE(marked) << "the start was recorded while it ran";
  EXPECT_GE(HandGestures(bot), 3);  // the merge button, the received-items button, the chest
  ExpectTheScreenBack(game);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_TRUE(player._canDropExtraItems);
  EXPECT_EQ(e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat").startedTutorial, "");
  EXPECT_TRUE(e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat")._SpawnerSavableObject.empty());
}

// Killed with the chest on the board: the restart resumes the tutorial at its start, points at
// the chest already there, and grants no second chest.
TEST_F(TutorialChainE2E, AChestTutorialResumedWithItsChestOnTheBoardGrantsNoSecondChest) {
  ChainDone(ntp.hostPort(), saves.path());
  const int before = ChestsOnTheSavedGrid(saves.path());  // the world's own chests
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    LevelUp(game);
    ScriptedFinger finger([&] { game.t.Step(); });
    PlayerBot bot(*game.t, finger);
    ASSERT_TRUE(bot.FollowTutorials([&] {
      return game.Grid() && e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat")._SpawnerSavableObject.empty() &&
             ChestsOnTheSavedGrid(saves.path()) == before + 1;
    })) << bot.failure();
    game.t.RunFor(1);
  }  // killed
  ASSERT_EQ(ChestsOnTheSavedGrid(saves.path()), before + 1);
  ASSERT_TRUE(e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat")._SpawnerSavableObject.empty());
  ASSERT_EQ(e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat").startedTutorial, "Chest");

  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Chest"); })) << bot.failure();
  EXPECT_FALSE(engine::FindObjectOfType<TutorialControllerChest>()->abandoned());
  EXPECT_GE(HandGestures(bot), 2);  // the merge button, the chest
  game.t.RunFor(1);
  EXPECT_TRUE(e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat")._SpawnerSavableObject.empty());
  EXPECT_LE(ChestsOnTheSavedGrid(saves.path()), before + 1);
}

// A level-2 reward that is no chest: the button places it, no chest tile is found, and the
// tutorial ends with a warning and the screen given back.
TEST_F(TutorialChainE2E, WithNoChestTileTheChestTutorialEndsWithAWarningAndGivesTheScreenBack) {
  auto noChest = [](testsupport::ContentOverride& content) {
    TutorialsOn(content);
    content.Edit("playerLevels.json", [](nlohmann::json& j) {
      j["_PlayerLevelParameters"][1]["_Rewards"][0]["_ItemToGive"] = "flowers-2";
    });
  };
  {
    Session game(ntp.hostPort(), saves.path(), noChest);
    PlayTheMergingTutorial(game);
  }
  MarkCompleted(saves.path(), {"Backpack", "QuestList", "TownBuild", "NPC", "ItemInfo", "Shop", "Skins", "Collection"});
  Session game(ntp.hostPort(), saves.path(), noChest);
  LevelUp(game);
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Chest"); })) << bot.failure();
  EXPECT_TRUE(engine::FindObjectOfType<TutorialControllerChest>()->abandoned());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The Chest tutorial cannot go on (no chest tile"));
  ExpectTheScreenBack(game);
}

// Taps the flowers bag until it cools down, then once more: the strip shows its cooldown and
// asks for the cooldown tutorial.
void SelectACoolingBag(Session& game) {
  game.t.RunFor(2);  // the start-up's own steps (the home buttons shown) are over
  ASSERT_TRUE(game.OpenMergeScreen());
  game.t.RunFor(1);
  UIBag* slot = GamePlay::GameManager::Instance->worldMergingController()->uIBags()->GetBag(1);
  for (int tap = 0; tap <= slot->BagItem()->BagCapacity() + 1 && !slot->IsOnCooldown(); ++tap)
    e2e::FingerTap(game.t, *slot->gameObject());
  ASSERT_TRUE(slot->IsOnCooldown());
  game.t.RunFor(1);
  e2e::FingerTap(game.t, *slot->gameObject());
}

TEST_F(TutorialChainE2E, TheCooldownTutorialEndsACoolingBagsWaitForNothing) {
  ChainDone(ntp.hostPort(), saves.path());
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  engine::Analytics().Clear();
  const int gems = Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::HARD);
  SelectACoolingBag(game);
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("BagColdown"); })) << bot.failure();
  EXPECT_FALSE(engine::FindObjectOfType<TutorialControllerBagColdown>()->abandoned());
  EXPECT_EQ(HandGestures(bot), 1);
  ExpectTheScreenBack(game);
  EXPECT_FALSE(GamePlay::GameManager::Instance->worldMergingController()->uIBags()->GetBag(1)->IsOnCooldown());
  EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::HARD), gems);
  std::vector<std::string> tutorialEvents;
  for (const auto& event : engine::Analytics().Events())
    if (event.find("TUTORIAL") != std::string::npos) tutorialEvents.push_back(event);
  EXPECT_EQ(tutorialEvents, (std::vector<std::string>{"COOLDOWN_TUTORIAL_STARTED", "TUTORIAL_STAGE_COMPLETED: BagColdown",
                                                      "COOLDOWN_TUTORIAL_COMPLETED"}));
}

// Killed while it points at the speed-up button: the restart resumes it at home, where no
// cooling bag is shown; it ends there with a warning instead of waiting with the screen fenced.
TEST_F(TutorialChainE2E, ACooldownTutorialResumedWithNoCoolingBagShownEndsWithAWarning) {
  ChainDone(ntp.hostPort(), saves.path());
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    ASSERT_TRUE(game.PlayUntilSetUp());
    SelectACoolingBag(game);
    auto* script = engine::FindObjectOfType<TutorialControllerBagColdown>();
    ASSERT_TRUE(game.t.StepUntil([&] { return script->IsRunning() && script->clickSequence.IsActive(); }, 400));
  }  // killed
  ASSERT_EQ(e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat").startedTutorial, "BagColdown");
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ASSERT_TRUE(game.t.StepUntil([] { return Completed("BagColdown"); }, 400));
  EXPECT_TRUE(engine::FindObjectOfType<TutorialControllerBagColdown>()->abandoned());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The BagColdown tutorial cannot go on (no cooling bag"));
  ExpectTheScreenBack(game);
  EXPECT_EQ(e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat").startedTutorial, "");
}

}  // namespace
