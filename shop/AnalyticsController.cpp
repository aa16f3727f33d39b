/*
 * Turns each call into one line of text, a fixed prefix followed by the call's values, and passes
 * it to the analytics service through Send. The controller keeps no state of its own, so calls do
 * not depend on one another. Some prefixes are followed by a colon and a blank, others by a colon
 * alone; the difference is part of the text that is sent. Where the world or the reward's currency
 * is missing, an error is logged instead of sending an incomplete event.
 */
#include "shop/AnalyticsController.h"

#include "core/Logger.h"
#include "core/database/content/Currency.h"
#include "core/database/content/World.h"
#include "core/save/UserPreferences.h"
#include "engine/sdk/Analytics.h"
#include "engine/text/Format.h"

// AnalyticsInit makes the same call, so a scene with both reaches Initialize twice.
void AnalyticsController::Awake() { engine::Analytics().Initialize(); }

// The text goes out exactly as built: a colon inside a quest or item name is not escaped and reads
// like one more separator.
void AnalyticsController::Send(const std::string& text) { engine::Analytics().SendDesignEvent(text); }

void AnalyticsController::OnGameStarted() { Send("GAME_STARTED"); }

void AnalyticsController::OnWorldCompleted() {
  UserPreferences* prefs = UserPreferences::Instance();
  // Without preferences the world is null as well, so both cases end in the logged error below.
  const Worlds::World* world = prefs ? prefs->playerData()->CurrentWorld() : nullptr;
  if (!world) {
    // A world-completed event without its world would count against nothing on the dashboard.
    Logger::LogError(this, "World completed, but the player record names no known world; no event sent");
    return;
  }
  Send("WORLD_COMPLETED: " + std::string(world->Name));
}

// Level 7 gives "LEVEL_UP_NEW_LEVEL: 7".
void AnalyticsController::OnLevelUp(int newLevel) { Send(engine::Format("LEVEL_UP_NEW_LEVEL: {0}", newLevel)); }

void AnalyticsController::OnQuestCompleted(const std::string& questName) { Send("QUEST_COMPLETED: " + questName); }

void AnalyticsController::OnTutorialStageCompleted(const std::string& stageName) {
  Send("TUTORIAL_STAGE_COMPLETED: " + stageName);
}

void AnalyticsController::OnCoolDownTutorialStarted() { Send("COOLDOWN_TUTORIAL_STARTED"); }

void AnalyticsController::OnCoolDownTutorialCompleted() { Send("COOLDOWN_TUTORIAL_COMPLETED"); }

void AnalyticsController::OnWandTutorialShown() { Send("WAND_TUTORIAL_SHOWN"); }

void AnalyticsController::OnEnergyDepleted(const std::string& questName) { Send("ENERGY_DEPLETED: " + questName); }

void AnalyticsController::OnEnergyRefilledHardCurrency() { Send("ENERGY_REFILLED_HARD_CURRENCY"); }

void AnalyticsController::OnEnergyRefilledAd() { Send("ENERGY_REFILLED_AD"); }

void AnalyticsController::OnGeneratorDepleted(const std::string& bagName) { Send("GENERATOR_DEPLETED: " + bagName); }

void AnalyticsController::OnGeneratorRefilledDepleted(const std::string& bagName) {
  Send("GENERATOR_REFILLED: " + bagName);
}

void AnalyticsController::OnMinigameStarted() { Send("BALLOON_MINIGAME_STARTED"); }

void AnalyticsController::OnMinigameDeath(int level) {
  // The index is sent unchanged, so a game that ends on the first level reports 0, whereas the
  // Halloween event reports its first level as 1.
  Send(engine::Format("BALLOON_MINIGAME_END_REACHED_LEVEL: {0}", level));
}

void AnalyticsController::OnWOFSpin(const std::string& kind) { Send("WHEEL_OF_FORTUNE_SPIN: " + kind); }

void AnalyticsController::OnWOFRewardClaimed(std::string_view rarity, const std::string& itemName, int amount) {
  // Rarity "Rare", item "Wand" and amount 2 give "WHEEL_OF_FORTUNE_REWARD:ITEM:Rare:Wand:2",
  // without blanks. The ITEM part tells it from a skin reward, which shares the prefix.
  Send("WHEEL_OF_FORTUNE_REWARD:" + engine::Format("ITEM:{0}:{1}:{2}", rarity, itemName, amount));
}

void AnalyticsController::OnWOFSkinRewardClaimed(const std::string& skinName) {
  // One of the two literals has to be a std::string, because C++ cannot join two plain literals
  // with +.
  Send("WHEEL_OF_FORTUNE_REWARD:" + std::string("SKIN:") + skinName);
}

void AnalyticsController::OnDailyQuestClaimed(const std::string& questName, std::string_view questType,
                                              CurrencyType currency, int currencyValue) {
  // The currency goes out by name rather than by its enum number. The header's template overload
  // also ends here, after turning the quest type into its name.
  Send(engine::Format("DAILY QUEST COMPLETED:{0}:{1}:{2}:{3}", questName, questType, EnumName(currency),
                      currencyValue));
}

void AnalyticsController::OnAllDailiesCompleted() { Send("DAILY QUEST ALL COMPLETED"); }

void AnalyticsController::OnAllDailiesClaimed(const Rewards::Reward& reward) {
  // Currency() is dereferenced below for its type, so a reward without one has to leave here.
  if (!reward.Currency()) {
    Logger::LogError(this, "The daily quests' main reward pays no currency; no event sent");
    return;
  }
  // Two arguments select the currency overload, so this does not call itself.
  OnAllDailiesClaimed(reward.Currency()->Type, reward.CurrencyValue());
}

void AnalyticsController::OnAllDailiesClaimed(CurrencyType currency, int currencyValue) {
  Send(engine::Format("DAILY QUEST MAIN REWARD:{0}:{1}", EnumName(currency), currencyValue));
}

void AnalyticsController::OnDailyRVWatched() { Send("DAILY QUEST REWARDED WATCHED"); }

void AnalyticsController::OnHalloweenLevel(int levelNumber) {
  Send(engine::Format("HALLOWEEN_LEVEL_COMPLETED:{0}", levelNumber));
}

void AnalyticsController::OnHalloweenPlayedFirst() { Send("HALLOWEEN_PLAYED_FIRST"); }

void AnalyticsController::OnHalloweenPlayedAgain() { Send("HALLOWEEN_PLAYED_AGAIN"); }
