#pragma once
// A player past the tutorial with valid network time and a small design of daily quests: two
// always-available quests (a login and two merges) and a pool with one quest of every other
// kind, a period of 100 s and two all-done rewards. The daily-quest tests of the shop and of the
// screens share it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/DailyQuestSaveData.h"
#include "engine/sdk/Analytics.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/daily/DailyQuestManager.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace dailytest {

inline nlohmann::json Quest(const std::string& id, const std::string& type, int target, const std::string& currency,
                            int value, bool always = false, const std::string& counted = "SOFT") {
  return {{"ID", id},
          {"Name", id},
          {"type", type},
          {"description", "DAILY_MERGE"},
          {"questParameters", {{"targetCount", target}, {"currencyType", counted}}},
          {"reward", {{"_Type", "CURRENCY"}, {"_Currency", currency}, {"_CurrencyValue", value}}},
          {"AlwaysAvailable", always}};
}

// The design the cases start from; `Design` edits it before the game reads it.
inline nlohmann::json Quests() {
  return nlohmann::json::array({
      Quest("login", "LOGIN", 1, "currency-soft", 10, true),
      Quest("merge-2", "MERGE_AMOUNT", 2, "currency-hard", 3, true),
      Quest("merge-5", "MERGE_AMOUNT", 5, "currency-soft", 20),
      Quest("coins-30", "GET_CURRENCY", 30, "currency-energy", 5, false, "SOFT"),
      Quest("stars-5", "GET_CURRENCY", 5, "currency-soft", 15, false, "STARS"),
      Quest("claims-2", "COMPLETE_DAILIES", 2, "currency-hard", 2),
      Quest("balloon-1", "MINIGAME_PLAYS", 1, "currency-soft", 5),
      Quest("bags-2", "BAG_TAPS", 2, "currency-energy", 4),
      Quest("wishes-1", "QUEST_HAND_INS", 1, "currency-soft", 6),
      Quest("shop-1", "SHOP_PURCHASES", 1, "currency-soft", 7),
      Quest("watch-1", "WATCH_AD", 1, "currency-hard", 1),
  });
}

struct DailyWorld {
  testsupport::TestEngine t;
  testsupport::ContentOverride content{t};
  testsupport::TimeRig rig;

  // `design` edits the two daily files (the settings start with every quest in a set);
  // `tutorials` false switches the tutorials off as the setting does.
  explicit DailyWorld(const std::function<void(nlohmann::json& quests, nlohmann::json& settings)>& design = {},
                      bool tutorials = true) {
    if (!tutorials) t->settings.Set("tutorials.show", false);
    GameAction::ClearAll();
    ShopActions::ClearAll();
    nlohmann::json quests = Quests();
    nlohmann::json settings = {{"dailyClaimAdShopItem", "daily-claim-ad"},
                               {"dailyRefreshTime", {{"_hours", 0}, {"_minutes", 1}, {"_seconds", 40}}},
                               {"dailyCompleteSound", "Dzwiek_spelnienia_warunku_questa"},
                               {"dailyQuestCount", static_cast<int>(quests.size())},
                               {"mainRewards",
                                {{{"ID", "bonus-gems"}, {"_Type", "CURRENCY"}, {"_Currency", "currency-hard"}, {"_CurrencyValue", 7}},
                                 {{"ID", "bonus-coins"}, {"_Type", "CURRENCY"}, {"_Currency", "currency-soft"}, {"_CurrencyValue", 50}}}}};
    if (design) design(quests, settings);
    content.Edit("dailyQuests.json", [&](nlohmann::json& j) { j["Items"] = quests; });
    content.Edit("dailyQuestSettings.json", [&](nlohmann::json& j) {
      for (auto& [key, value] : settings.items()) j[key] = value;
    });
    GameData::Instance();
    rig = testsupport::MakeTimeValid(t);
    Prefs().canSave(true);
    Player()._collectionTutorialShown = true;
    Player().FirstSetupCurrency(100, 10, 20);
    Currencies::CurrencyManager::Instance();
  }
  ~DailyWorld() {
    GameAction::ClearAll();
    ShopActions::ClearAll();
  }

  UserPreferences& Prefs() { return *UserPreferences::Instance(); }
  PlayerData& Player() { return *Prefs().playerData(); }
  DailyQuestManager& Manager() { return *DailyQuestManager::Instance(); }
  DailyQuestSaveData& Record() { return *Manager().Record(); }
  int Balance(CurrencyType type) { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(type); }
  std::vector<std::string> Events() { return engine::Analytics().Events(); }

  // The quest of the current set with that ID, or none.
  std::shared_ptr<DailyQuest> Find(const std::string& id) {
    for (const auto& quest : Record().questList)
      if (quest && quest->questID == id) return quest;
    return nullptr;
  }
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& quest : Record().questList) ids.push_back(quest->questID);
    return ids;
  }
  // The daily-quest file as written.
  DailyQuestSaveData Saved() {
    return testsupport::ReadSavedFile<DailyQuestSaveData>(t.dataDir() / "dailyQuests.dat").value_or(DailyQuestSaveData{});
  }
  // The game clock and the device clock move on together.
  void Wait(double seconds) {
    t.monotonicClock().Advance(seconds);
    t.deviceClock().AdvanceSeconds(seconds);
    t.Step();
  }
};

}  // namespace dailytest
