// The daily quests' screens on the real templates: the rows in each of their states, the window's
// all-done box and its countdown, when the window draws a new set, the watch-ad row, the pop-up
// shortcut beside the grid and the calendar button's look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/audio/AudioController.h"
#include "core/audio/builders/AudioControllerBuilder.h"
#include "core/database/DebuggingContainer.h"
#include "core/database/GlobalEventManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Templates.h"
#include "engine/sdk/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/daily/DailyQuestButtonSpriteSwapper.h"
#include "screens/daily/UIDailyButtonOnMeringGrid.h"
#include "screens/daily/UIDailyQuestsController.h"
#include "screens/daily/builders/DailyButtonsBuilder.h"
#include "screens/daily/builders/DailyQuestsWindowBuilder.h"
#include "screens/ui/ScreenTemplates.h"
#include "shop/ShopController.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/shop/daily/DailyQuestsFixture.h"

namespace {

using dailytest::DailyWorld;
using Quests::UIDailyQuestPanel;
using Quests::UIDailyQuestsController;

// The same name is given to the clip and used to count its plays in the recording, so both uses
// have to match.
constexpr const char* kFinishedClip = "finished";

// The daily world with the sound player, the shop's controller on a scripted ad service, and
// the daily window built from its template, closed.
struct DailyScreens : DailyWorld {
  // Does not own the provider: the AdsController does, once the constructor has moved it in.
  shoptest::FakeAdProvider* ads = nullptr;
  // Kept as a member because Init is given only a raw pointer to it.
  std::unique_ptr<DataContainer> tuning = shoptest::Tuning({{"_maxRewardedPerDay", 10}});
  UIDailyQuestsController* window = nullptr;

  // `design` may edit the quest list and the settings. It goes to the base class, so the edits are
  // made before anything below is built.
  explicit DailyScreens(const std::function<void(nlohmann::json&, nlohmann::json&)>& design = {}) : DailyWorld(design) {
    Game::SceneBuilders::BuildAudioController(
        {{AudioType::Dzwiek_spelnienia_warunku_questa,
          std::make_shared<engine::AudioClip>(engine::AudioClip{kFinishedClip, "finished.wav", 0.05f})}});
    auto provider = std::make_unique<shoptest::FakeAdProvider>();
    // The pointer has to be taken before the move, which leaves `provider` empty.
    ads = provider.get();
    AdsController::Instance()->SetProvider(std::move(provider));
    AdsController::Instance()->Init(tuning.get());
    ShopController::Instance();
    Manager().Setup();
    Quests::Builders::RegisterDailyQuestTemplates();
    engine::GameObject* go = engine::Instantiate(UI::ScreenTemplates::UIDailyQuestsPanel, nullptr);
    // Closed from the start, so each test sets up its quests first and chooses when to call Open.
    go->SetActive(false);
    window = go->GetComponent<UIDailyQuestsController>();
    // Drops whatever was recorded while building, so FinishedSounds counts only what a test
    // causes.
    engine::AudioOutput::Get().recording()->Clear();
  }

  // Looks a row up by its quest's ID and gives null if there is none. Rows are rebuilt when a new
  // set is drawn, so after a redraw a row should be looked up again instead of reusing an old
  // pointer.
  UIDailyQuestPanel* Row(const std::string& id) {
    for (const auto& row : window->dailies())
      if (row && row->QuestData()->questID == id) return row.get();
    return nullptr;
  }
  // In both overloads a null argument counts as not shown, and only the object's own flag is read,
  // not its parents'.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  int FinishedSounds() { return engine::AudioOutput::Get().recording()->CountPlays(kFinishedClip); }
  // Reports the ad service as started and then an ad as loaded, and steps so that the shop can
  // take it in. It is needed again before each further ad.
  void AdReady() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Initialized);
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Loaded);
    t.Steps(2);
  }
  // Plays an ad to its end: Finished comes before Closed, then half a second passes for the result
  // to reach the quest and its row.
  void WatchAd() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Finished);
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Closed);
    t.RunFor(0.5);
  }
};

// An unknown ID gives a fresh quest instead of null, so callers can read its fields directly and
// fail on the value.
std::shared_ptr<DailyQuest> SavedQuest(DailyScreens& s, const std::string& id) {
  for (const auto& quest : s.Saved().questList)
    if (quest->questID == id) return quest;
  return std::make_shared<DailyQuest>();
}

TEST(DailyQuestRow, EachStateShowsItsWayToClaimAndTheRowsTextsFollowTheQuest) {
  DailyScreens s;
  // The states are written straight into the quests before Open, so the rows are filled from them.
  s.Find("merge-5")->progress = 5;  // finished, not claimed
  s.Find("coins-30")->progress = 12;
  s.Find("wishes-1")->claimed = true;
  s.Find("wishes-1")->progress = 1;
  s.window->Open();

  struct Case {
    const char* id;
    // Which parts of the row are visible: the claim button, the ad button, the claimed tick and
    // the reward.
    bool claim, ad, tick, reward;
    bool lit;  // the claim button can be pressed
  };
  const Case cases[] = {
      {"login", true, false, false, true, true},      // being here is the login
      {"merge-2", true, false, false, true, false},   // not there yet
      {"merge-5", true, false, false, true, true},    // ready to claim
      {"watch-1", false, true, false, true, false},   // claimed by watching ads
      {"wishes-1", false, false, true, false, false}, // claimed: the tick only
  };
  for (const Case& c : cases) {
    UIDailyQuestPanel* row = s.Row(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(DailyScreens::Shown(row->_claimButton.get()), c.claim) << c.id;
    EXPECT_EQ(DailyScreens::Shown(row->_adButton.get()), c.ad) << c.id;
    EXPECT_EQ(DailyScreens::Shown(row->_claimedIcon.get()), c.tick) << c.id;
    EXPECT_EQ(DailyScreens::Shown(row->_rewardGroup.get()), c.reward) << c.id;
    // `lit` is compared only where the claim button is visible, so its value for the ad row and
    // the claimed row plays no part.
    if (c.claim) {
      EXPECT_EQ(row->_claimButton->Button()->interactable(), c.lit) << c.id;
    }
  }
  UIDailyQuestPanel* coins = s.Row("coins-30");
  EXPECT_EQ(coins->_progressText->text(), "12/30");
  // 12 of 30 merges fill 12 / 30 = 0.4 of the gauge.
  EXPECT_FLOAT_EQ(coins->_progressGauge->fillAmount(), 0.4f);
  EXPECT_EQ(coins->_rewardAmountText->text(), "+5");
  EXPECT_EQ(coins->_descriptionText->text(), "Merge items 30 times") << "the text is formatted with the target";
  EXPECT_NE(coins->_rewardImage->sprite(), nullptr) << "the reward currency's icon";

  // The debug switch lights every open row.
  const_cast<Game::Debugging::DebuggingContainer*>(GameData::Instance()->DatabaseReferences->DebuggingContainer())
      ->SetFastDailies(true);
  // Progress on merge-2 is the same as when its button was unlit above, so the switch alone makes
  // the difference once the row is redrawn.
  s.Row("merge-2")->RefreshPanel();
  EXPECT_TRUE(s.Row("merge-2")->_claimButton->Button()->interactable());
}

TEST(DailyQuestRow, ALoginDrawnFromThePoolIsClaimedByItsButtonAndTheWindowRedrawsIt) {
  DailyScreens s([](nlohmann::json& quests, nlohmann::json& settings) {
    // The flag is changed before the next line copies the quest into a list of its own. With one
    // quest in the pool and a set size of 1, the draw can only give the login.
    quests[0]["AlwaysAvailable"] = false;
    quests = nlohmann::json::array({quests[0]});
    settings["dailyQuestCount"] = 1;
  });
  s.window->Open();
  UIDailyQuestPanel* login = s.Row("login");
  // Its progress is 0 and the button is lit all the same: a login can be claimed without any
  // counted progress.
  ASSERT_EQ(login->QuestData()->progress, 0);
  EXPECT_TRUE(login->_claimButton->Button()->interactable());
  const int coins = s.Balance(CurrencyType::SOFT);
  login->_claimButton->Button()->Press();
  EXPECT_TRUE(login->QuestData()->claimed);
  EXPECT_EQ(s.Balance(CurrencyType::SOFT), coins + 10);
  EXPECT_TRUE(DailyScreens::Shown(login->_claimedIcon.get())) << "redrawn through the refresh";
  EXPECT_EQ(s.window->_allComepletedProgressText->text(), "1/1");
}

TEST(DailyQuestWindow, TheAllDoneBoxCountsClaimsAgainstTheSetSizeAndLightsItsClaimAtTheEnd) {
  DailyScreens s([](nlohmann::json& quests, nlohmann::json& settings) {
    // Leaves the login and merge-2, a set of two, and a single main reward, so the bonus is known
    // to be 7 gems.
    quests = nlohmann::json::array({quests[0], quests[1]});
    settings["dailyQuestCount"] = 2;
    settings["mainRewards"] = nlohmann::json::array({settings["mainRewards"][0]});  // 7 gems
  });
  s.window->Open();
  EXPECT_EQ(s.window->_allComepletedProgressText->text(), "0/2");
  EXPECT_EQ(s.window->_allCompletedRewardAmount->text(), "+7");
  EXPECT_FALSE(s.window->_allCompletedClaimButton->Button()->interactable());
  // A new set lasts 100 seconds here, which reads as 1 minute 40.
  EXPECT_EQ(s.window->_refreshTimeText->text(), "00:01:40");

  // The box counts claims and not finished quests. One claim of two gives "1/2" and a half-filled
  // bar.
  s.Row("login")->_claimButton->Button()->Press();
  EXPECT_EQ(s.window->_allComepletedProgressText->text(), "1/2");
  EXPECT_FLOAT_EQ(s.window->_allCompletedProgressBar->fillAmount(), 0.5f);
  // Two merges reach the target of merge-2. The events carry null items, because only the number
  // of merges counts here.
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  s.Row("merge-2")->_claimButton->Button()->Press();
  ASSERT_TRUE(s.window->_allCompletedClaimButton->Button()->interactable());
  const int gems = s.Balance(CurrencyType::HARD);
  s.window->_allCompletedClaimButton->Button()->Press();
  EXPECT_EQ(s.Balance(CurrencyType::HARD), gems + 7);
  EXPECT_TRUE(DailyScreens::Shown(s.window->_allCompletedRewardClaimed.get()));
  EXPECT_FALSE(DailyScreens::Shown(s.window->_allCompletedRewardBox.get()));
  EXPECT_TRUE(s.window->_allCompletedClaimButton->Button()->interactable()) << "still lit; the manager refuses a second claim";
  EXPECT_TRUE(s.window->_diamondsClaimedParticles->activeSelf());

  // One second off the 100 leaves 99, shown as 1 minute 39.
  s.t.RunFor(1);
  EXPECT_EQ(s.window->_refreshTimeText->text(), "00:01:39") << "the countdown runs every frame";
}

TEST(DailyQuestWindow, AWindowOfADesignWithNoQuestsInASetFillsNothing) {
  // A set size of 0 would make the bar's fraction 0 / 0, so the window has to handle it apart and
  // show an empty bar.
  DailyScreens s([](nlohmann::json&, nlohmann::json& settings) { settings["dailyQuestCount"] = 0; });
  s.window->Open();
  EXPECT_EQ(s.window->_allComepletedProgressText->text(), "0/0");
  EXPECT_FLOAT_EQ(s.window->_allCompletedProgressBar->fillAmount(), 0.0f);
}

TEST(DailyQuestWindow, AnExpiredSetIsRedrawnOnlyOnNetworkTimeAndItsRowsAreRebuilt) {
  DailyScreens s;
  s.Find("login")->claimed = true;
  // Kept to tell the sets apart: a redraw gives the record a new refresh time, and an unchanged
  // one means the saved set is still in use.
  const std::int64_t expiry = s.Record().nextRefreshTime;
  // Offline, past the expiry by the device clock: opening and the countdown keep the saved set.
  s.t->app.internetReachability = engine::NetworkReachability::NotReachable;
  // One second past the set's 100. The device clock says it has expired, but without a network
  // that is not enough to draw a new one.
  s.Wait(101);
  s.window->Open();
  s.t.Steps(5);
  EXPECT_EQ(s.Record().nextRefreshTime, expiry);
  EXPECT_TRUE(s.Row("login")->QuestData()->claimed);
  // The countdown stops at zero and does not run into negative time while it waits for the
  // network.
  EXPECT_EQ(s.window->_refreshTimeText->text(), "00:00:00");

  s.t->app.internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  // A single step with the network back is enough, since the countdown already stands at zero.
  s.t.Step();
  EXPECT_NE(s.Record().nextRefreshTime, expiry) << "the countdown reached zero on network time";
  EXPECT_FALSE(s.Row("login")->QuestData()->claimed) << "the rows show the new set";
  // The row must hold the very quest object the record holds, not an equal copy, or a claim made
  // in the row would not reach the record.
  EXPECT_EQ(s.Row("login")->QuestData(), s.Find("login"));

  // A set drawn by the recheck while the window is open replaces the rows too: nothing of the
  // old set can be claimed from here.
  const std::shared_ptr<DailyQuest> before = s.Row("login")->QuestData();
  s.Wait(100);
  // The redraw is asked of the manager directly and not through the window, which must still
  // replace its rows.
  s.Manager().GenerateDailiesIfNeeded();
  EXPECT_NE(s.Row("login")->QuestData(), before);
}

TEST(DailyQuestWindow, AWatchedAdShortOfTheTargetIsWrittenAndShownAtOnceAndTheLastOneClaims) {
  DailyScreens s([](nlohmann::json& quests, nlohmann::json&) {
    // With a target of 2, the first ad falls short and the second one finishes the quest, so both
    // outcomes are covered.
    for (auto& quest : quests)
      if (quest["ID"] == "watch-1") quest["questParameters"]["targetCount"] = 2;
  });
  s.window->Open();
  s.AdReady();
  UIDailyQuestPanel* row = s.Row("watch-1");
  // The button is set up again once an ad has loaded. The check of canBuy then makes sure that the
  // press below can start it.
  row->_adButton->SetupButton();
  ASSERT_TRUE(row->_adButton->canBuy());

  row->_adButton->shopItemButton->button->Press();
  row->_adButton->shopItemButton->button->Press();  // a second press while the ad plays
  s.WatchAd();
  EXPECT_EQ(row->QuestData()->progress, 1) << "one ad counts once";
  // Progress is compared in the saved set as well as in the row: an ad already watched must
  // survive a restart even though the quest is unfinished.
  EXPECT_EQ(SavedQuest(s, "watch-1")->progress, 1) << "written at once";
  EXPECT_EQ(row->_progressText->text(), "1/2") << "and shown";
  EXPECT_FALSE(row->QuestData()->claimed);

  const int gems = s.Balance(CurrencyType::HARD);
  s.AdReady();
  row->_adButton->shopItemButton->button->Press();
  s.WatchAd();
  // Nobody presses a claim button here: reaching the target through the ad claims the quest and
  // pays its gem.
  EXPECT_TRUE(row->QuestData()->claimed);
  EXPECT_EQ(s.Balance(CurrencyType::HARD), gems + 1);
  EXPECT_TRUE(SavedQuest(s, "watch-1")->claimed);
  EXPECT_TRUE(DailyScreens::Shown(row->_claimedIcon.get()));
  const auto events = engine::Analytics().Events();
  // Two events for three presses, because the press made while an ad was playing started nothing.
  EXPECT_EQ(std::count(events.begin(), events.end(), "DAILY QUEST REWARDED WATCHED"), 2);
}

TEST(DailyQuestShortcut, ThreeQuestsFinishingAtOncePopItUpOnceWithThreeSoundsAndATapOpensTheWindow) {
  DailyScreens s;
  // Both merge quests are one short of their targets, at 1 of 2 and 4 of 5, so a single merge
  // finishes the two together.
  s.Find("merge-2")->progress = 1;
  s.Find("merge-5")->progress = 4;
  engine::GameObject* screen = engine::GameObject::Create("MergeScreen");
  Quests::Builders::BuildDailyButtonOnGrid(nullptr, screen->transform());
  auto* popUp = screen->GetComponentInChildren<Quests::UIDailyButtonOnMeringGrid>();
  ASSERT_NE(popUp, nullptr);
  EXPECT_FALSE(popUp->_buttonHolder->activeSelf());
  int opened = 0;
  // Counts the tap's request to open. The event is what is checked, not the window itself.
  GlobalEventManager::Instance()->OnDailyQuestButtonClickedOnGrid.Add([&] { ++opened; });

  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);  // finishes both merges
  // The third finish arrives while the pop-up is already on its way in. It adds a sound but does
  // not start a second pop-up.
  GameAction::DailyTaskFinished.Invoke();
  EXPECT_TRUE(popUp->_buttonHolder->activeSelf());
  EXPECT_EQ(s.FinishedSounds(), 0) << "the sound waits a moment";
  s.t.RunFor(0.2);
  // Each finish has its own sound, three in all. The window is closed, so none of them come from
  // it.
  EXPECT_EQ(s.FinishedSounds(), 3);
  // In, five seconds, out.
  s.t.RunFor(5.3);
  EXPECT_TRUE(popUp->_buttonHolder->activeSelf());
  s.t.RunFor(0.4);
  EXPECT_FALSE(popUp->_buttonHolder->activeSelf());

  // A finish after the pop-up has left brings it in again. Half a second lets it arrive before it
  // is tapped.
  GameAction::DailyTaskFinished.Invoke();
  s.t.RunFor(0.5);
  popUp->_buttonHolder->GetComponentInChildren<engine::Button>()->Press();
  EXPECT_EQ(opened, 1);
  s.t.RunFor(0.3);
  EXPECT_FALSE(popUp->_buttonHolder->activeSelf()) << "the tap sends it away";
}

TEST(DailyQuestShortcut, AQuestFinishedWhileTheWindowIsOpenSoundsFromBoth) {
  DailyScreens s;
  engine::GameObject* screen = engine::GameObject::Create("MergeScreen");
  Quests::Builders::BuildDailyButtonOnGrid(nullptr, screen->transform());
  s.window->Open();
  // This one event finishes a single quest, so any second sound must come from the second listener
  // and not from another quest.
  GameAction::QuestItemsGiving.Invoke();
  EXPECT_EQ(s.FinishedSounds(), 1) << "the window's at once";
  s.t.RunFor(0.2);
  EXPECT_EQ(s.FinishedSounds(), 2) << "the shortcut's after its delay";
}

TEST(DailyCalendarButton, ItsFaceAndAlertMarkFollowTheDay) {
  DailyScreens s([](nlohmann::json& quests, nlohmann::json& settings) {
    // A set of just the login and merge-2, so that two claims complete the day and leave only the
    // bonus.
    quests = nlohmann::json::array({quests[0], quests[1]});
    settings["dailyQuestCount"] = 2;
  });
  engine::GameObject* hud = engine::GameObject::Create("DailyQuestsButton");
  // The image and the button must be on the object before it is decorated: the decoration is
  // handed the button, and the swapper changes the image's sprite.
  hud->AddComponent<engine::Image>();
  auto* button = hud->AddComponent<engine::Button>();
  Quests::Builders::DecorateCalendarButton(button);
  auto* look = hud->GetComponent<Quests::DailyQuestButtonSpriteSwapper>();
  auto* face = hud->GetComponent<engine::Image>();
  engine::GameObject* alert = look->_alertIcon.get();

  EXPECT_TRUE(alert->activeSelf()) << "the login waits";
  EXPECT_EQ(face->sprite(), look->_normal);
  // Claims through the manager with the window closed, so the button has to follow the quests by
  // itself. merge-2 is still unfinished, which leaves nothing to collect and no alert.
  s.Manager().CompleteDailyQuest(*s.Find("login"));
  EXPECT_FALSE(alert->activeSelf()) << "nothing ready";
  // Reaching its target of 2 directly lets merge-2 be claimed. That completes the set, and the
  // face changes although the bonus is still to be collected.
  s.Find("merge-2")->progress = 2;
  s.Manager().CompleteDailyQuest(*s.Find("merge-2"));
  EXPECT_TRUE(alert->activeSelf()) << "the bonus waits";
  EXPECT_EQ(face->sprite(), look->_claimed);
  EXPECT_EQ(button->spriteState().pressedSprite, look->_claimedPressed);
  // Collecting the bonus removes only the alert mark. The claimed face stays, because it shows
  // that the quests are done and does not depend on the bonus.
  s.Manager().ClaimAllDailiesDone();
  EXPECT_FALSE(alert->activeSelf()) << "the day is done";
  EXPECT_EQ(face->sprite(), look->_claimed);
}

}  // namespace
