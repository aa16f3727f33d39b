// The daily quests in the assembled game: a merge finishes a quest and the shortcut beside the
// grid opens the daily window, where taps claim the quests (one of them by watching ads) and the
// all-done reward; after a restart the daily file and the player file tell the same story. The
// README's example plays the same way in the real executable, and a time server one period later
// makes the next start draw a new set.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "board/mergescreen/MergingController.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/DailyQuestSaveData.h"
#include "core/save/records/PlayerData.h"
#include "engine/core/Clocks.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "screens/daily/UIDailyButtonOnMeringGrid.h"
#include "screens/daily/UIDailyQuestsController.h"
#include "screens/ui/UIController.h"
#include "shop/daily/DailyQuestManager.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/ScriptedNtpServer.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

DailyQuestSaveData SavedDailies(const fs::path& saves) { return e2e::ReadSave<DailyQuestSaveData>(saves, "/dailyQuests.dat"); }

std::shared_ptr<DailyQuest> Saved(const DailyQuestSaveData& record, const std::string& id) {
  for (const auto& quest : record.questList)
    if (quest && quest->questID == id) return quest;
  return nullptr;
}

Quests::UIDailyQuestsController* OpenWindow() {
  auto* window = engine::FindObjectOfType<Quests::UIDailyQuestsController>();
  return window && window->gameObject()->activeInHierarchy() ? window : nullptr;
}

Quests::UIDailyQuestPanel* Row(const std::string& id) {
  auto* window = OpenWindow();
  if (!window) return nullptr;
  for (const auto& row : window->dailies())
    if (row && row->QuestData() && row->QuestData()->questID == id) return row.get();
  return nullptr;
}

// Three quests in every set: the login, one merge and two ads; the all-done reward is 15 gems.
void ThreeQuests(testsupport::ContentOverride& content) {
  content.Edit("dailyQuests.json", [](nlohmann::json& j) {
    nlohmann::json kept = nlohmann::json::array();
    for (auto& quest : j["Items"]) {
      if (quest["ID"] == "daily-merge-3") quest["questParameters"]["targetCount"] = 1;
      if (quest["ID"] == "daily-watch-ad") quest["questParameters"]["targetCount"] = 2;
      if (quest["ID"] == "daily-login" || quest["ID"] == "daily-merge-3" || quest["ID"] == "daily-watch-ad") {
        quest["AlwaysAvailable"] = true;
        kept.push_back(quest);
      }
    }
    j["Items"] = kept;
  });
  content.Edit("dailyQuestSettings.json", [](nlohmann::json& j) {
    j["dailyQuestCount"] = 3;
    j["mainRewards"] = nlohmann::json::array({j["mainRewards"][0]});
  });
}

class DailyQuestsE2E : public e2e::GameTest {
 protected:
  static void Tap(Session& game, engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->activeInHierarchy()) << target->name();
    engine::Input::Scripted().Tap(*target);
    game.t.Steps(3);
  }
  static engine::GameObject* ClaimOf(const std::string& id) {
    auto* row = Row(id);
    return row ? row->_claimButton->gameObject() : nullptr;
  }
};

TEST_F(DailyQuestsE2E, AMergeOpensTheShortcutTapsClaimTheQuestsAndTheBonusAndARestartAgrees) {
  int coins = 0, gems = 0;
  {
    Session game(ntp.hostPort(), saves.path(), ThreeQuests);
    // A first play opens the merge screen by itself.
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(1.0);
    MergingController* merge = GamePlay::GameManager::Instance->worldMergingController();
    ASSERT_NE(merge, nullptr);
    coins = e2e::SavedBalance(*UserPreferences::Instance()->playerData(), CurrencyType::SOFT);
    gems = e2e::SavedBalance(*UserPreferences::Instance()->playerData(), CurrencyType::HARD);

    // One merge finishes the merge quest: the shortcut pops up beside the grid.
    auto [from, to] = e2e::EqualPair(*game.Grid());
    ASSERT_TRUE(from && to);
    engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
    auto* popUp = merge->GetComponentInChildren<Quests::UIDailyButtonOnMeringGrid>(true);
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(game.t.StepUntil([&] { return popUp->_buttonHolder->activeInHierarchy(); }, 240));
    EXPECT_EQ(Saved(SavedDailies(saves.path()), "daily-merge-3")->progress, 1);
    game.t.RunFor(0.5);
    Tap(game, popUp->_buttonHolder->transform()->GetChild(0)->gameObject());
    ASSERT_TRUE(game.t.StepUntil([] { return OpenWindow() != nullptr; }, 60)) << "the shortcut opens the daily window";
    game.t.RunFor(0.5);
    EXPECT_FALSE(popUp->_buttonHolder->activeSelf()) << "and goes away";

    Tap(game, ClaimOf("daily-merge-3"));
    Tap(game, ClaimOf("daily-login"));
    EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::SOFT), coins + 15 + 20);
    EXPECT_TRUE(Saved(SavedDailies(saves.path()), "daily-login")->claimed);
    EXPECT_FALSE(Row("daily-login")->_claimButton->gameObject()->activeInHierarchy()) << "a claimed row shows its tick";
    EXPECT_TRUE(Row("daily-login")->_claimedIcon->activeInHierarchy());

    // The watch-ad quest: one ad is kept and shown at once, the second claims it.
    for (int ad = 1; ad <= 2; ++ad) {
      auto* button = Row("daily-watch-ad")->_adButton.get();
      ASSERT_TRUE(game.t.StepUntil([&] { return button->canBuy(); }, 4000)) << "ad " << ad;
      Tap(game, button->shopItemButton->button->gameObject());
      game.t.RunFor(2.0);  // the ad plays on the game's clock
      if (ad == 1) {
        EXPECT_EQ(Saved(SavedDailies(saves.path()), "daily-watch-ad")->progress, 1) << "written at once";
        EXPECT_EQ(Row("daily-watch-ad")->_progressText->text(), "1/2") << "and redrawn";
      }
    }
    EXPECT_TRUE(Saved(SavedDailies(saves.path()), "daily-watch-ad")->claimed);
    EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::HARD), gems + 10);

    // Every quest claimed: the all-done claim pays the bonus once.
    auto* window = OpenWindow();
    ASSERT_TRUE(window->_allCompletedClaimButton->Button()->interactable());
    Tap(game, window->_allCompletedClaimButton->gameObject());
    EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::HARD), gems + 10 + 15);
    EXPECT_TRUE(SavedDailies(saves.path()).allCompletedRewardClaimed);
    EXPECT_TRUE(window->_allCompletedRewardClaimed->activeInHierarchy());
    EXPECT_EQ(window->_allComepletedProgressText->text(), "3/3");
  }

  // A restart: the same claims, the same balances, nothing paid twice.
  Session game(ntp.hostPort(), saves.path(), ThreeQuests);
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(1.0);
  auto* ui = UI::UIController::Instance.get();
  ASSERT_TRUE(ui && ui->_dailyQuestsButton);
  Tap(game, ui->_dailyQuestsButton->gameObject());
  ASSERT_NE(OpenWindow(), nullptr) << "the calendar button opens the window";
  for (const char* id : {"daily-login", "daily-merge-3", "daily-watch-ad"}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_TRUE(Row(id)->QuestData()->claimed) << id;
    EXPECT_TRUE(Row(id)->_claimedIcon->activeInHierarchy()) << id;
  }
  EXPECT_TRUE(OpenWindow()->_allCompletedRewardClaimed->activeInHierarchy());
  EXPECT_EQ(e2e::SavedBalance(*UserPreferences::Instance()->playerData(), CurrencyType::SOFT), coins + 35);
  EXPECT_EQ(e2e::SavedBalance(*UserPreferences::Instance()->playerData(), CurrencyType::HARD), gems + 25);
  Tap(game, OpenWindow()->gameObject()->transform()->Find("Window")->Find("CloseButton")->gameObject());
  game.t.RunFor(0.5);
  EXPECT_EQ(OpenWindow(), nullptr) << "the close button closes it";
}

#ifdef LF_GAME_BINARY
// Network time from a server that answers with the real time plus what the test has moved it on.
struct MovableNtp {
  std::atomic<std::int64_t> aheadSeconds{0};
  testsupport::ScriptedNtpServer server{[this](const testsupport::NtpPacket& request) {
    const engine::DateTime now(engine::SystemDeviceClock().UtcTicks(), engine::DateTimeKind::Utc);
    return testsupport::NtpReplyAt(request, now.AddSeconds(static_cast<double>(aheadSeconds.load())));
  }};
};

int ClaimedCoins(const DailyQuestSaveData& record) {
  int coins = 0;
  for (const char* id : {"daily-login", "daily-merge-3"})
    if (auto quest = Saved(record, id); quest && quest->claimed) coins += id == std::string("daily-login") ? 20 : 15;
  return coins;
}

TEST(DailyQuestsExampleE2E, TheReadmeExampleClaimsItsFirstQuestTheClaimSurvivesARestartAndTheNextPeriodDrawsAnew) {
  MovableNtp ntp;
  testpeers::TempDir saves;
  testpeers::TempDir scripts;
  const auto root = testpeers::ProjectRoot();
  std::ifstream tuningFile(root / "content" / "database" / "tuning.json");
  const int startCoins = nlohmann::json::parse(tuningFile).at("_SoftCurrency_StartCount").get<int>();

  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.server.hostPort(), saves.path(), root / "tools" / "examples" / "daily.input", 14, output), 0)
      << output;
  const DailyQuestSaveData first = SavedDailies(saves.path());
  ASSERT_NE(Saved(first, "daily-merge-3"), nullptr) << output;
  EXPECT_TRUE(Saved(first, "daily-merge-3")->claimed) << output;
  EXPECT_EQ(Saved(first, "daily-merge-3")->progress, 3);
  EXPECT_FALSE(Saved(first, "daily-login")->claimed);
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::SOFT), startCoins + 15) << output;

  // The next start plays nothing: the claim and the coins are as they were.
  const fs::path idle = scripts.path() / "idle.input";
  std::ofstream(idle) << "4.0 quit\n";
  std::ofstream(scripts.path() / "idle.args") << "--set tutorials.show=false\n";
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.server.hostPort(), saves.path(), idle, 8, output), 0) << output;
  const DailyQuestSaveData again = SavedDailies(saves.path());
  EXPECT_EQ(again.nextRefreshTime, first.nextRefreshTime);
  EXPECT_TRUE(Saved(again, "daily-merge-3")->claimed);
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::SOFT), startCoins + ClaimedCoins(again));

  // One period later by network time the game draws the next day's set, on the grid of periods,
  // and writes it once the save gate has opened. The device's clock has not moved, so the game
  // takes the day's jump only as two sources agree on it: NTP and the studio's endpoint.
  const std::int64_t period = 24 * 3600;
  ntp.aheadSeconds = period + 60;
  testpeers::LocalTimeEndpoint::Options tomorrow;
  tomorrow.time = engine::DateTime(engine::SystemDeviceClock().UtcTicks(), engine::DateTimeKind::Utc)
                      .AddSeconds(static_cast<double>(period + 60))
                      .ToString("s") +
                  "Z";
  testpeers::LocalTimeEndpoint studio(tomorrow);
  const fs::path longer = scripts.path() / "longer.input";
  std::ofstream(longer) << "18.0 quit\n";
  std::ofstream(scripts.path() / "longer.args") << "--set tutorials.show=false\n";
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.server.hostPort(), saves.path(), longer, 20, output, LF_GAME_BINARY,
                                 " --set time.studioUrl=" + studio.Url("")),
            0)
      << output;
  const DailyQuestSaveData next = SavedDailies(saves.path());
  EXPECT_EQ(next.nextRefreshTime, first.nextRefreshTime + period) << output;
  ASSERT_EQ(next.questList.size(), first.questList.size());
  for (const auto& quest : next.questList) EXPECT_FALSE(quest->claimed) << quest->questID;
  EXPECT_EQ(Saved(next, "daily-login")->progress, 1) << "a new day's login starts done";
  EXPECT_EQ(Saved(next, "daily-merge-3")->progress, 0);
  EXPECT_FALSE(next.allCompletedRewardClaimed);
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::SOFT), startCoins + 15) << "yesterday's pay stays";
}
#endif

}  // namespace
