// The two tutorials about the characters, through the real scenes and input and played by the
// bot that follows the hand: the town's characters and their coins (the town scrolls to Mirel,
// her bubble fills on her own time, its coins are taken and she goes up a level) and the skins
// of Mirel and Zaphel (a free skin taken, the other character shown, the window closed). A game
// killed in the middle of either starts it again from its first step, and one whose target is
// missing ends with a warning, the screen given back and the chain going on.
#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/save/SaveFiles.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/NPCData.h"
#include "core/save/records/SkinsData.h"
#include "core/save/records/TutorialSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "progression/town/UIBackgroundScroll.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialControllerCollection.h"
#include "screens/tutorial/TutorialControllerMergeInfo.h"
#include "screens/tutorial/TutorialControllerNPC.h"
#include "screens/tutorial/TutorialControllerSkins.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/builders/TutorialTemplates.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/TutorialSaves.h"
#include "tests/support/bot/PlayerBot.h"

namespace {

using e2e::Completed;
using e2e::HandGestures;
using e2e::SavedCompleted;
using e2e::Session;
using e2e::TutorialsOn;
using e2e::UpTo;
using namespace testsupport::bot;

// The next tutorial of the chain has started and waits for its first tap: the one before gave
// the screen back to it.
template <class Next>
void ExpectTheChainGoesOnTo(Session& game) {
  auto* next = engine::FindObjectOfType<Next>();
  ASSERT_TRUE(game.t.StepUntil([&] { return next->IsRunning() && next->clickSequence.IsActive(); }, 1500))
      << "running " << next->IsRunning() << ", abandoned " << next->abandoned();
  EXPECT_FALSE(next->abandoned());
}

// ---------------------------------------------------------------- the town's characters

const char* kMirel = "npc-mirel";
const NPC* Mirel() { return Tutorial::Builders::NPCById(kMirel); }

std::shared_ptr<NPCSave> SavedMirel(const std::filesystem::path& saves) {
  for (const auto& entry : e2e::ReadSave<NPCData>(saves, "/npc.dat")._NPCSave)
    if (entry && entry->_npcID == kMirel) return entry;
  return nullptr;
}

// Mirel's bubble begins to fill when the game starts, so the tutorial has it to wait for.
void MirelStartsAnew(const std::filesystem::path& saves) {
  e2e::EditSave(saves, "/npc.dat", [](nlohmann::ordered_json& j) {
    for (auto& entry : j["_NPCSave"])
      if (entry["_npcID"] == kMirel) {
        entry["_StartGenerateTime"] = "";
        entry["_ReadyToTake"] = false;
      }
  });
}

bool BackgroundScrolls() {
  Background::UIBackgroundScroll* scroll = Background::UIBackgroundScroll::Instance.get();
  return scroll && scroll->scrollRect && scroll->scrollRect->enabled();
}

TutorialControllerNPC* NpcScript() { return engine::FindObjectOfType<TutorialControllerNPC>(); }

// The highlight is open on Mirel's bubble (the wait for it to fill).
bool WaitsOnTheBubble() {
  TutorialBgController* bg = NpcScript()->bgController();
  return NpcScript()->IsRunning() && bg && !bg->currentHoles.empty();
}

class CharacterTutorialsE2E : public e2e::GameTest {};

// The town tutorial's purchase done: the characters' tutorial follows. Killed while Mirel's bubble
// fills, the game starts it again from its first step (the characters hidden until the town has
// scrolled to her); played to its end, the bubble is highlighted without a hand until it is
// full, its coins are taken, Mirel is a level higher in the NPC file and the card explains it.
TEST_F(CharacterTutorialsE2E, TheNpcTutorialWaitsForMirelsBubbleTakesItsCoinsAndLevelsHerUp) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList", "TownBuild"});
  MirelStartsAnew(saves.path());
  const int levelBefore = SavedMirel(saves.path())->_Level;
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    ASSERT_TRUE(game.PlayUntilSetUp());
    ASSERT_TRUE(game.t.StepUntil(WaitsOnTheBubble, 1200));
  }  // killed while the bubble fills
  ASSERT_EQ(SavedCompleted(saves.path()), (std::vector<std::string>{"Merging", "Backpack", "QuestList", "TownBuild"}));

  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  Town::NPCInTown* mirel = TutorialControllerNPC::TownCharacter(Mirel());
  ASSERT_NE(mirel, nullptr);
  EXPECT_FALSE(mirel->_isVisible) << "the town keeps its characters hidden until this tutorial";
  EXPECT_FALSE(WaitsOnTheBubble());
  ASSERT_TRUE(game.t.StepUntil(WaitsOnTheBubble, 1200));
  // From the first step again: the town scrolled, the characters shown, the view held still.
  EXPECT_TRUE(mirel->_isVisible);
  EXPECT_FALSE(BackgroundScrolls());
  Town::BubbleCurrencyGeneration* bubble = mirel->BubbleCurrencyGeneration();
  EXPECT_FALSE(bubble->readyToTake());
  const int coins = Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::SOFT);

  // While it fills the tutorial waits on the game's own time, with no hand.
  bool handBeforeFull = false, scrollDuring = false, wasFull = false;
  ScriptedFinger finger([&] {
    game.t.Step();
    wasFull = wasFull || (bubble && bubble->readyToTake());
    if (!wasFull) {
      const TutorialHandController* hand = NpcScript()->hand.get();
      handBeforeFull = handBeforeFull || (hand && hand->gameObject()->activeInHierarchy());
      scrollDuring = scrollDuring || BackgroundScrolls();
    }
  });
  PlayerBot bot(*game.t, finger);
  bool fullAtTheHand = false, stillAtTheHand = true;
  bot.onHandGesture = [&](const Gesture&) {
    if (fullAtTheHand) return;  // the card's close, after the coins
    fullAtTheHand = bubble && bubble->readyToTake();
    stillAtTheHand = !BackgroundScrolls();
  };
  std::vector<std::string> cards;
  bot.onPopup = [&](const PopupSeen& popup) { cards.push_back(popup.name); };
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("NPC"); })) << bot.failure();
  EXPECT_FALSE(NpcScript()->abandoned());
  EXPECT_FALSE(handBeforeFull) << "the hand came before the bubble was full";
  EXPECT_FALSE(scrollDuring) << "the town could be scrolled while the bubble filled";
  EXPECT_TRUE(fullAtTheHand);
  EXPECT_TRUE(stillAtTheHand) << "the town could be scrolled while the hand pointed at the coins";
  EXPECT_EQ(HandGestures(bot), 1);  // the full bubble
  EXPECT_EQ(cards.size(), 1u);      // the card about the new level
  game.t.RunFor(1);
  EXPECT_TRUE(BackgroundScrolls());
  EXPECT_GE(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::SOFT), coins + 5);
  // The completion writes every file: the NPC file holds her new level.
  EXPECT_EQ(SavedMirel(saves.path())->_Level, levelBefore + 1);
  EXPECT_EQ(SavedCompleted(saves.path()),
            (std::vector<std::string>{"Merging", "Backpack", "QuestList", "TownBuild", "NPC"}));
  ExpectTheChainGoesOnTo<TutorialControllerMergeInfo>(game);
  EXPECT_TRUE(mirel->_isVisible);
}

// Once the tutorial is done, a new start shows the characters at once.
TEST_F(CharacterTutorialsE2E, AfterTheNpcTutorialTheTownShowsItsCharactersAtStartUp) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList", "TownBuild", "NPC"});
  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  Town::NPCInTown* mirel = TutorialControllerNPC::TownCharacter(Mirel());
  ASSERT_NE(mirel, nullptr);
  EXPECT_TRUE(mirel->_isVisible);
}

// A save made before the characters' and the skins tutorials joined the chain has completed the
// whole chain without them: the two count as done, nothing starts, and what they unlock shows.
TEST_F(CharacterTutorialsE2E, ASaveThatCompletedTheChainBeforeTheTwoJoinedItCountsThemAsDone) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList", "TownBuild", "ItemInfo", "Shop", "Collection"});
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(2);
    EXPECT_FALSE(NpcScript()->IsRunning());
    Town::NPCInTown* mirel = TutorialControllerNPC::TownCharacter(Mirel());
    ASSERT_NE(mirel, nullptr);
    EXPECT_TRUE(mirel->_isVisible);
    EXPECT_TRUE(UI::UIController::Instance->skinsButton()->gameObject()->activeInHierarchy());
  }
  EXPECT_EQ(SavedCompleted(saves.path()),
            (std::vector<std::string>{"Merging", "Backpack", "QuestList", "TownBuild", "NPC", "ItemInfo", "Shop", "Skins",
                                      "Collection"}));
}

// Where the character is not there to point at (gone before the scroll or while its bubble
// fills) or the town's view never answers the scroll, the tutorial does not wait for ever: it
// ends with a warning, the town's view free again, and the chain goes on.
TEST_F(CharacterTutorialsE2E, WithoutItsCharacterOrItsScrollTheNpcTutorialEndsWithAWarning) {
  UpTo(ntp.hostPort(), saves.path(), {"Backpack", "QuestList", "TownBuild"});
  MirelStartsAnew(saves.path());
  // Each case starts from the same saves.
  const std::filesystem::path saved = saves.path().string() + "-start";
  std::filesystem::remove_all(saved);
  std::filesystem::copy(saves.path(), saved, std::filesystem::copy_options::recursive);
  struct Case {
    const char* name;
    // Runs once the game is set up; breaks what the tutorial needs.
    std::function<void(Session&)> breakIt;
    const char* warning;
  };
  auto removeMirel = [] {
    if (Town::NPCInTown* mirel = TutorialControllerNPC::TownCharacter(Mirel()))
      engine::Object::Destroy(mirel->gameObject());
  };
  const Case cases[] = {
      {"no character", [&](Session&) { removeMirel(); }, "the town has no character Mirel"},
      {"no scroll", [](Session&) { GameAction::ScrollBgToRect.Clear(); }, "the town's view did not scroll to the character"},
      {"gone while filling",
       [&](Session& game) {
         ASSERT_TRUE(game.t.StepUntil(WaitsOnTheBubble, 1200));
         removeMirel();
       },
       "the character went away while its bubble filled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(saves.path());
    std::filesystem::copy(saved, saves.path(), std::filesystem::copy_options::recursive);
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    ASSERT_TRUE(game.PlayUntilSetUp());
    c.breakIt(game);
    ASSERT_TRUE(game.t.StepUntil([] { return Completed("NPC"); }, 1500));
    EXPECT_TRUE(NpcScript()->abandoned());
    EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, std::string("The NPC tutorial cannot go on (") + c.warning));
    EXPECT_TRUE(BackgroundScrolls());
    ExpectTheChainGoesOnTo<TutorialControllerMergeInfo>(game);
  }
  std::filesystem::remove_all(saved);
}

// ---------------------------------------------------------------- skins

const std::vector<std::string> kUpToSkins = {"Backpack", "QuestList", "TownBuild", "NPC", "ItemInfo", "Shop"};

UI_SkinsPanel* Window() { return TutorialControllerSkins::OpenWindow(); }
TutorialControllerSkins* SkinsScript() { return engine::FindObjectOfType<TutorialControllerSkins>(); }

// After the shop tutorial the skins button appears. Killed with the hand on the free skin, the
// game starts it again at the skins button; played to its end, the free skin is owned and worn,
// the list is held still only while the hand is on it, the window shows Zaphel when the hand
// points at its close button, and the button stays once the window is closed.
TEST_F(CharacterTutorialsE2E, TheSkinsTutorialTakesTheFreeSkinShowsTheOtherCharacterAndClosesTheWindow) {
  UpTo(ntp.hostPort(), saves.path(), kUpToSkins);
  {
    Session game(ntp.hostPort(), saves.path(), TutorialsOn);
    ASSERT_TRUE(game.PlayUntilSetUp());
    EXPECT_FALSE(UI::UIController::Instance->skinsButton()->gameObject()->activeInHierarchy());
    ScriptedFinger finger([&] { game.t.Step(); });
    PlayerBot bot(*game.t, finger);
    ASSERT_TRUE(bot.FollowTutorials([] { return Window() != nullptr; })) << bot.failure();
    EXPECT_EQ(HandGestures(bot), 1);  // the skins button
    ASSERT_TRUE(game.t.StepUntil([] { return SkinsScript()->clickSequence.IsActive(); }, 600));
  }  // killed with the hand on the free skin
  ASSERT_EQ(SavedCompleted(saves.path()).back(), "Shop");

  Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  auto* home = UI::UIController::Instance.get();
  EXPECT_FALSE(home->skinsButton()->gameObject()->activeInHierarchy());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  struct Step {
    bool windowOpen = false;
    bool listScrolls = false;
    bool zaphel = false;
    std::string target;
  };
  std::vector<Step> steps;
  bot.onHandGesture = [&](const Gesture& g) {
    Step step;
    const engine::GameObject* taker = bot.sight().TapTaker(g.from);
    step.target = taker ? taker->name() : "(nothing)";
    if (UI_SkinsPanel* window = Window()) {
      step.windowOpen = true;
      step.listScrolls = window->scrollRect->vertical();
      step.zaphel = window->isZaphel;
    }
    steps.push_back(step);
  };
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Skins"); })) << bot.failure();
  EXPECT_FALSE(SkinsScript()->abandoned());
  ASSERT_EQ(steps.size(), 4u);  // the skins button, the free skin, the character button, the close
  EXPECT_FALSE(steps[0].windowOpen) << "resumed at the skins button";
  EXPECT_EQ(steps[0].target, home->skinsButton()->gameObject()->name());
  EXPECT_TRUE(steps[1].windowOpen);
  EXPECT_FALSE(steps[1].listScrolls) << "the list scrolled under the hand on the free skin";
  EXPECT_FALSE(steps[1].zaphel);
  EXPECT_EQ(steps[2].target, "CharacterChangeButton");
  EXPECT_TRUE(steps[2].listScrolls);
  EXPECT_EQ(steps[3].target, "CloseButton");
  EXPECT_TRUE(steps[3].zaphel) << "the character button showed Zaphel";
  game.t.RunFor(1);
  EXPECT_EQ(Window(), nullptr) << "the window is closed";
  EXPECT_TRUE(home->skinsButton()->gameObject()->activeInHierarchy());
  // The skins file as the game wrote it (the record cannot be copied out).
  SaveFiles files(std::string(SaveFiles::kDefaultKey), [] { return false; });
  std::shared_ptr<SkinsData> skins;
  files.Load(skins, "/skinsData.dat");
  ASSERT_TRUE(skins);
  EXPECT_NE(std::find(skins->npcSkinsID.begin(), skins->npcSkinsID.end(), "skin-spring"), skins->npcSkinsID.end());
  EXPECT_EQ(skins->mirelCurrentSkinID, "skin-spring");
  EXPECT_EQ(SavedCompleted(saves.path()).back(), "Skins");
  ExpectTheChainGoesOnTo<TutorialControllerCollection>(game);
}

// No skin the shop gives for nothing: the hand has nothing to point at in the window, so the
// tutorial shuts it and ends with a warning, and the collection tutorial follows.
TEST_F(CharacterTutorialsE2E, WithNoFreeSkinTheSkinsTutorialEndsWithAWarningAndTheWindowShut) {
  auto noFreeSkin = [](testsupport::ContentOverride& content) {
    TutorialsOn(content);
    content.Edit("shopItems.json", [](nlohmann::json& j) {
      for (auto& item : j)
        if (item["ID"] == "shop-skin-spring") item["_shopCost"]["_costList"] = {{{"currencyType", "SOFT"}, {"amount", 10}}};
    });
  };
  {
    Session game(ntp.hostPort(), saves.path(), noFreeSkin);
    ASSERT_TRUE(game.PlayUntilSetUp());
    ScriptedFinger finger([&] { game.t.Step(); });
    PlayerBot bot(*game.t, finger);
    ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Merging"); })) << bot.failure();
  }
  e2e::EditSave(saves.path(), "/tutorial.dat", [&](nlohmann::ordered_json& j) {
    for (const auto& name : kUpToSkins) j["_completedTutorialsIds"].push_back(name);
  });
  Session game(ntp.hostPort(), saves.path(), noFreeSkin);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Skins"); })) << bot.failure();
  EXPECT_TRUE(SkinsScript()->abandoned());
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The Skins tutorial cannot go on (the skins window lists no free skin"));
  EXPECT_EQ(HandGestures(bot), 1);  // the skins button
  game.t.RunFor(0.5);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(UI::UIController::Instance->skinsButton()->gameObject()->activeInHierarchy());
  ExpectTheChainGoesOnTo<TutorialControllerCollection>(game);
}

// With the tutorials switched off the town shows its characters and the home screen its skins
// button from the first start.
TEST_F(CharacterTutorialsE2E, WithTheTutorialsOffTheCharactersAndTheSkinsButtonShowAtOnce) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(2);
  Town::NPCInTown* mirel = TutorialControllerNPC::TownCharacter(Mirel());
  ASSERT_NE(mirel, nullptr);
  EXPECT_TRUE(mirel->_isVisible);
  EXPECT_TRUE(UI::UIController::Instance->skinsButton()->gameObject()->activeInHierarchy());
}

}  // namespace
