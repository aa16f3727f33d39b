// The mini-game hub over the events' settings: which starts it announces and what it writes, the
// candy event's extra drops, the entry buttons, and the promotional popup's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/MiniGamesSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/GameRoomServices.h"
#include "minigames/MiniGameManager.h"
#include "minigames/builders/MiniGameTemplates.h"
#include "minigames/ui/UI_MiniGamePromoPopup.h"
#include "minigames/ui/UI_MiniGamesButtonsController.h"
#include "screens/ui/ScreenTemplates.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using json = nlohmann::json;
using Game::MiniGame::MiniGameManager;
using Game::MiniGame::MiniGamesSave;

// One entry of the settings' event list in plain values, so a test can write events as brace
// lists. popup is the key of the template made when the event is announced.
struct Group {
  const char* type;
  bool active;
  bool promo;
  long long start;
  const char* popup;
};

// Turns the entries into the array the settings hold under "settings", in the order given. That
// order matters to the tests: popups appear in it, and of two events of one mini-game the last
// decides the button. Starting from json::array() keeps an empty list an empty array; a default
// json value would be null.
json Groups(std::initializer_list<Group> groups) {
  json list = json::array();
  for (const auto& g : groups)
    list.push_back({{"miniGameType", g.type}, {"active", g.active}, {"promo", g.promo}, {"startTime", g.start},
                    {"popupTemplate", g.popup}});
  return list;
}

// A test engine with edited settings over it, and two popup templates that report when they are
// made. Tests set the events with Events(), run the hub, then compare shown, the save record in
// memory and the file on disk.
class MiniGameHub : public ::testing::Test {
 protected:
  // Declared before content, which is built from it and so has to be destroyed first.
  testsupport::TestEngine t;
  testsupport::ContentOverride content{t};
  // The popup keys in the order they were made, with repeats, so both the number and the order of
  // announcements can be checked.
  std::vector<std::string> shown;

  void SetUp() override {
    // The actions are shared by the whole test program, so a listener left over from another test
    // would run in this one as well.
    GameAction::ClearAll();
    // Two popups of the test's own that note when they are made.
    for (const char* key : {"test/candy-popup", "test/balloon-popup"})
      t->templates.Register(key, [this, key](engine::Transform* parent) {
        // The key is captured by value because the loop variable is gone by the time a popup is
        // made.
        shown.push_back(key);
        return engine::GameObject::Create(key, parent);
      });
  }
  // Tests add listeners that capture their own locals by reference; clearing them here keeps a
  // later test from calling into variables that no longer exist.
  void TearDown() override { GameAction::ClearAll(); }

  // The events' settings and whether the player has finished the collection tutorial.
  void Events(const json& groups, bool tutorialDone = true) {
    // The settings are edited before the game data is first asked for, so that the data is read
    // with these events in it.
    content.Edit("miniGameSettings.json", [&](json& j) { j["settings"] = groups; });
    GameData::Instance();
    // Saving is switched on because the tests look at the file as well as at the record in memory.
    Prefs().canSave(true);
    Prefs().playerData()->_collectionTutorialShown = tutorialDone;
  }
  UserPreferences& Prefs() { return *UserPreferences::Instance(); }
  // The record in memory. File() reads the same record back from disk, so comparing the two shows
  // whether a change was written too.
  MiniGamesSave& Saved() { return *Prefs().miniGamesSaveData(); }
  std::optional<MiniGamesSave> File() { return testsupport::ReadSavedFile<MiniGamesSave>(t.dataDir() / "miniGames.dat"); }
  // Deleting the file first makes its later presence proof of a new write. Removing a file that
  // does not exist is no error, so this can be called at any point.
  void ForgetFile() { std::filesystem::remove(t.dataDir() / "miniGames.dat"); }
  // True when at least one line logged at error level contains the text; a warning with the same
  // words does not count.
  bool ErrorLogged(const std::string& part) {
    for (const auto& line : t.log().Lines())
      if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MiniGameHub, AnEventStartIsAnnouncedOnceAndTheFileFollowsEveryRunningPromotedEvent) {
  Events(Groups({{"HALLOWEEN", true, true, 500, "test/candy-popup"}, {"BALLOON", true, true, 700, "test/balloon-popup"}}));
  MiniGameManager& hub = *MiniGameManager::Instance();
  // The hub has been made by now, so a file found later comes from ShowPopups and not from setting
  // up the hub or the preferences.
  ForgetFile();
  hub.ShowPopups();
  // Both saved starts differ from 500 and 700, so each event is announced, in the order of the
  // settings.
  EXPECT_EQ(shown, (std::vector<std::string>{"test/candy-popup", "test/balloon-popup"}));
  EXPECT_EQ(Saved().halloweenEventStartDate, 500);
  EXPECT_EQ(Saved().ballonEventStartDate, 700);
  ASSERT_TRUE(File());
  EXPECT_EQ(File()->halloweenEventStartDate, 500);
  EXPECT_EQ(File()->ballonEventStartDate, 700);

  // The same starts again: nothing to announce, but the file is written all the same.
  ForgetFile();
  hub.ShowPopups();
  // The saved starts now equal the settings' 500 and 700, so the list keeps its two entries.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(File());

  // Any other start, an earlier one too, is a new event.
  Saved().halloweenEventStartDate = 900;
  hub.ShowPopups();
  EXPECT_EQ(shown, (std::vector<std::string>{"test/candy-popup", "test/balloon-popup", "test/candy-popup"}));
  EXPECT_EQ(Saved().halloweenEventStartDate, 500);
}

// Every case gets its own engine, settings and save folder and runs the check twice, so the popup
// count is the total over both checks. The second check tells an event that is remembered from one
// that is announced again.
TEST_F(MiniGameHub, WhatEachEventSettingAnnouncesOverTwoChecks) {
  struct Case {
    const char* name;
    std::initializer_list<Group> groups;
    bool tutorialDone;
    // Popups made over both checks together.
    int popups;
    // Whether miniGames.dat exists after the two checks, having been removed before them.
    bool written;
  } cases[] = {
      {"before the collection tutorial: nothing shown or written", {{"HALLOWEEN", true, true, 5, "test/candy-popup"}}, false, 0,
       false},
      {"a running event without promotion", {{"HALLOWEEN", true, false, 5, "test/candy-popup"}}, true, 0, false},
      {"an event that does not run, promoted or not", {{"HALLOWEEN", false, true, 5, "test/candy-popup"}}, true, 0, false},
      {"no events", {}, true, 0, false},
      {"one promoted event: announced at the first check only", {{"HALLOWEEN", true, true, 5, "test/candy-popup"}}, true, 1,
       true},
      {"two candy events of different starts share one saved start: both shown at every check",
       {{"HALLOWEEN", true, true, 5, "test/candy-popup"}, {"HALLOWEEN", true, true, 6, "test/candy-popup"}}, true, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine per case keeps one case's saved start from silencing the popup of the next,
    // since most cases use the same start of 5.
    testsupport::TestEngine local;
    testsupport::ContentOverride localContent{local};
    localContent.Edit("miniGameSettings.json", [&](json& j) { j["settings"] = Groups(c.groups); });
    int made = 0;
    local->templates.Register("test/candy-popup", [&](engine::Transform* parent) {
      ++made;
      return engine::GameObject::Create("popup", parent);
    });
    GameData::Instance();
    UserPreferences::Instance()->canSave(true);
    UserPreferences::Instance()->playerData()->_collectionTutorialShown = c.tutorialDone;
    // Removed after the set-up and right before the checks, so that a file found afterwards was
    // written by ShowPopups.
    std::filesystem::remove(local.dataDir() / "miniGames.dat");
    MiniGameManager::Instance()->ShowPopups();
    MiniGameManager::Instance()->ShowPopups();
    // For the two candy events with starts 5 and 6: the first check shows 5 and saves it, then
    // finds 6 different, shows it and saves that. The second check compares 5 with the saved 6 and
    // goes round again, which makes 2 + 2 = 4 popups.
    EXPECT_EQ(made, c.popups);
    EXPECT_EQ(std::filesystem::exists(local.dataDir() / "miniGames.dat"), c.written);
  }
}

// A key that no template is registered under ends like a missing one: an error is logged, no popup
// is made, and the loop goes on to the next event. Both starts reach the file, so one event's
// failure does not hold up the other.
TEST_F(MiniGameHub, APromotedEventWithoutAPopupTemplateStartsWithAnErrorAndNoPopup) {
  Events(Groups({{"BALLOON", true, true, 42, ""}, {"HALLOWEEN", true, true, 43, "test/not-registered"}}));
  ForgetFile();
  MiniGameManager::Instance()->ShowPopups();
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(ErrorLogged("The BALLOON event's promotional popup has no template"));
  // The message quotes the key that was not found, which tells a mistyped key from one left out.
  EXPECT_TRUE(ErrorLogged("The HALLOWEEN event's promotional popup has no template (\"test/not-registered\")"));
  ASSERT_TRUE(File());
  // The start is saved although no popup appeared, so it records that the event was handled and
  // not that the player saw something.
  EXPECT_EQ(File()->ballonEventStartDate, 42) << "the start is still taken as announced";
  EXPECT_EQ(File()->halloweenEventStartDate, 43);
}

TEST_F(MiniGameHub, CompletingTheWholeTutorialAnnouncesARunningEventAtOnce) {
  Events(Groups({{"HALLOWEEN", true, true, 5, "test/candy-popup"}}), false);
  // This call also makes the hub, which has to exist before the action fires to be listening to
  // it. With the tutorial open it must not save the start of 5, or the popup expected below would
  // never come.
  MiniGameManager::Instance()->ShowPopups();
  EXPECT_TRUE(shown.empty());
  // The flag is set before the action fires because the check that the action starts reads it
  // again.
  Prefs().playerData()->_collectionTutorialShown = true;
  GameAction::CompletedWholeTutorial.Invoke();
  EXPECT_EQ(shown, std::vector<std::string>{"test/candy-popup"});
}

// The extra drops the candy event adds, through the assembled link that rebuilds the list.
TEST_F(MiniGameHub, RunningCandyEventsAddTheirDropsUntilEveryCandyLevelIsCleared) {
  // Two drops in the first candy settings entry; they are what each running candy event adds.
  content.Edit("halloweenSettings.json", [](json& j) {
    j[0]["addedExtraItemDrops"] = json::array({{{"_item", "hammer-1"}, {"_dropChance", 20}}, {{"_item", "coins-1"}, {"_dropChance", 5}}});
  });
  // Of the four events just the first and the last are running candy events. The balloon event and
  // the stopped candy event must add nothing, so 2 events x 2 drops = 4 added drops are expected.
  Events(Groups({{"HALLOWEEN", true, false, 1, ""}, {"BALLOON", true, false, 1, ""}, {"HALLOWEEN", false, false, 1, ""},
                 {"HALLOWEEN", true, false, 2, ""}}));
  // Connects the rebuilding of the drop list in the game data to the hub. Without it
  // RecreateExtraItemDrops would have no mini-game drops to add.
  RegisterGameRoomMiniGameServices();
  GameData& data = *GameData::Instance();
  // A copy of the drops the content itself configures, kept as the baseline for every comparison
  // below.
  const auto configured = data.DatabaseReferences->DataContainer()->extraItemDrops();
  // Lists just what stands after the configured drops. This relies on the hub appending its drops
  // and leaving the configured ones in front.
  auto ids = [&] {
    std::vector<std::string> out;
    for (std::size_t i = configured.size(); i < data.extraItemDrops.size(); ++i)
      out.push_back(data.extraItemDrops[i].Item()->ID);
    return out;
  };
  const std::vector<std::string> twice{"hammer-1", "coins-1", "hammer-1", "coins-1"};
  // The first rebuild makes the hub, which adds the drops as it is made: once per running
  // candy event, not once more for the call that made it.
  data.RecreateExtraItemDrops();
  EXPECT_EQ(ids(), twice);
  // A rebuild starts from the configured drops again, so there are still four added drops and not
  // eight.
  data.RecreateExtraItemDrops();
  EXPECT_EQ(ids(), twice);
  // Called directly, this appends the four drops without resetting the list first: 4 + 4 = 8.
  // Resetting is the work of RecreateExtraItemDrops.
  MiniGameManager::Instance()->InitMinigames();
  EXPECT_EQ(ids().size(), 8u) << "nothing is de-duplicated";

  // Once all candy levels are cleared the events are still running but add nothing, whether
  // through the rebuild or by asking the hub directly.
  Prefs().halloweenSaveData()->allLevelsCleared = true;
  data.RecreateExtraItemDrops();
  EXPECT_EQ(data.extraItemDrops, configured);
  MiniGameManager::Instance()->AddExtraDropsFromMiniGames();
  EXPECT_EQ(data.extraItemDrops, configured);
}

// Adds the two entry buttons and their controller to the hub's fixture. The objects are held as
// Ref so that a test can still ask about them after they were destroyed.
class MiniGameButtons : public MiniGameHub {
 protected:
  engine::Ref<engine::GameObject> balloon, candy;
  engine::Ref<Game::MiniGame::UI::UI_MiniGamesButtonsController> controller;

  // The buttons as the scene has them (both shown), the controller over them, its first refresh.
  void Build(bool balloonInBuild, bool candyInBuild) {
    // A game counts as being in the build when its screen template is registered, so leaving out
    // the registration stands for a missing game.
    if (balloonInBuild) t->templates.Register(UI::ScreenTemplates::BalloonMiniGameManager, [](engine::Transform* p) {
      return engine::GameObject::Create("balloon game", p);
    });
    if (candyInBuild) t->templates.Register(UI::ScreenTemplates::HalloweenMinigame, [](engine::Transform* p) {
      return engine::GameObject::Create("candy game", p);
    });
    balloon = engine::GameObject::Create("BalloonMiniGameButton");
    candy = engine::GameObject::Create("HalloweenMiniGameButton");
    controller = engine::GameObject::Create("Buttons")->AddComponent<Game::MiniGame::UI::UI_MiniGamesButtonsController>();
    // The buttons are assigned before the first step, because the controller's first refresh
    // happens in that step and needs them.
    controller->_buttonBalloonMinigame = balloon;
    controller->_buttonHalloweenMinigame = candy;
    t.Step();
  }
};

// Both buttons start out shown, so a false result means the controller hid the button, while a
// true one may also mean it left it alone. In the last case the balloon runs and then does not,
// ending hidden; the candy event is the other way round and ends shown.
TEST_F(MiniGameButtons, AMiniGamesButtonShowsWhileItsEventRunsOnceTheCollectionTutorialIsDone) {
  struct Case {
    const char* name;
    std::initializer_list<Group> groups;
    bool tutorialDone;
    bool balloonShown, candyShown;
  } cases[] = {
      {"before the collection tutorial a mini-game with an event hides its button",
       {{"BALLOON", true, false, 1, ""}, {"HALLOWEEN", true, false, 1, ""}}, false, false, false},
      {"a running event shows its button, promoted or not", {{"BALLOON", true, false, 1, ""}, {"HALLOWEEN", true, true, 1, ""}},
       true, true, true},
      {"an event that does not run hides it", {{"BALLOON", false, true, 1, ""}, {"HALLOWEEN", true, false, 1, ""}}, true, false,
       true},
      {"a mini-game without an event keeps its button as the screen has it", {{"HALLOWEEN", false, false, 1, ""}}, true, true,
       false},
      {"with two events of one mini-game the last one decides",
       {{"BALLOON", true, false, 1, ""}, {"BALLOON", false, false, 2, ""}, {"HALLOWEEN", false, false, 1, ""},
        {"HALLOWEEN", true, false, 2, ""}},
       true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TestEngine local;
    testsupport::ContentOverride localContent{local};
    localContent.Edit("miniGameSettings.json", [&](json& j) { j["settings"] = Groups(c.groups); });
    // Both games are registered here, so a hidden button can be put down to its event or the
    // tutorial and not to a missing game.
    for (const char* key : {UI::ScreenTemplates::BalloonMiniGameManager, UI::ScreenTemplates::HalloweenMinigame})
      local->templates.Register(key, [](engine::Transform* p) { return engine::GameObject::Create("game", p); });
    GameData::Instance();
    UserPreferences::Instance()->playerData()->_collectionTutorialShown = c.tutorialDone;
    auto* b = engine::GameObject::Create("BalloonMiniGameButton");
    auto* h = engine::GameObject::Create("HalloweenMiniGameButton");
    auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<Game::MiniGame::UI::UI_MiniGamesButtonsController>();
    buttons->_buttonBalloonMinigame = b;
    buttons->_buttonHalloweenMinigame = h;
    local.Step();
    EXPECT_EQ(b->activeSelf(), c.balloonShown);
    EXPECT_EQ(h->activeSelf(), c.candyShown);
  }
}

TEST_F(MiniGameButtons, TheButtonsFollowTheEndOfTheWholeTutorialAndStayHiddenWithoutTheirGame) {
  Events(Groups({{"BALLOON", true, false, 1, ""}, {"HALLOWEEN", true, true, 1, ""}}), false);
  Build(/*balloonInBuild=*/false, /*candyInBuild=*/true);
  EXPECT_FALSE(balloon->activeSelf());
  EXPECT_FALSE(candy->activeSelf());
  Prefs().playerData()->_collectionTutorialShown = true;
  // Setting the flag alone refreshes nothing; the controller looks at it again when this action
  // fires.
  GameAction::CompletedWholeTutorial.Invoke();
  EXPECT_TRUE(candy->activeSelf());
  EXPECT_FALSE(balloon->activeSelf()) << "a button that would open nothing stays hidden";
  int warnings = 0;
  for (const auto& line : t.log().Lines())
    if (line.level == engine::LogLevel::Warning && line.text.find("The balloon game is not in this build yet") != std::string::npos)
      ++warnings;
  GameAction::CompletedWholeTutorial.Invoke();
  EXPECT_EQ(warnings, 1);
  engine::Object::Destroy(controller->gameObject());
  // Destroy queues the object, and the step carries it out, so the listener is gone before the
  // action fires again.
  t.Step();
  // Hidden by hand: the event still runs, so a controller that was still listening would show the
  // button again.
  candy->SetActive(false);
  GameAction::CompletedWholeTutorial.Invoke();
  EXPECT_FALSE(candy->activeSelf()) << "a destroyed controller no longer listens";
}

TEST_F(MiniGameButtons, ThePromotionalPopupsPlayButtonOpensItsGameOrOffersOkWhileTheGameIsNotInTheBuild) {
  // With no events at all, the choice between the two buttons can depend on nothing but which game
  // is in the build.
  Events(Groups({}));
  Build(/*balloonInBuild=*/true, /*candyInBuild=*/false);
  // Registers the real popup templates that are made below; the fixture's own two just record
  // their keys.
  Game::MiniGame::Builders::RegisterMiniGameTemplates();
  int balloonOpened = 0, candyOpened = 0;
  GameAction::OnBalloonMiniGameShown.Add([&] { ++balloonOpened; });
  GameAction::OnHalloweenMiniGameShown.Add([&] { ++candyOpened; });

  engine::GameObject* balloonPopup = engine::Instantiate(Game::MiniGame::Builders::kBalloonPromoPopup, nullptr);
  engine::GameObject* candyPopup = engine::Instantiate(Game::MiniGame::Builders::kCandyPromoPopup, nullptr);
  // The popups choose their visible button in their first step, so the checks have to wait for it.
  t.Step();
  auto* b = balloonPopup->GetComponent<Game::MiniGame::UI::UI_MiniGamePromoPopup>();
  auto* c = candyPopup->GetComponent<Game::MiniGame::UI::UI_MiniGamePromoPopup>();
  ASSERT_TRUE(b && c);
  EXPECT_TRUE(b->playButton->activeSelf());
  EXPECT_FALSE(b->okButton->activeSelf());
  EXPECT_FALSE(c->playButton->activeSelf());
  EXPECT_TRUE(c->okButton->activeSelf());

  // Taken before the popups close. The plain pointers must not be used after that, while a Ref
  // turns false once its object is destroyed.
  engine::Ref<engine::GameObject> balloonRef = balloonPopup, candyRef = candyPopup;
  // Play reports the balloon game as shown and closes the popup. Close just removes the other one,
  // so the candy count stays at 0.
  b->Play();
  c->Close();
  t.Step();
  EXPECT_EQ(balloonOpened, 1);
  EXPECT_EQ(candyOpened, 0);
  EXPECT_FALSE(balloonRef);
  EXPECT_FALSE(candyRef);
}

}  // namespace
