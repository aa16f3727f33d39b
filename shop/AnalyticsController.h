#pragma once
// AnalyticsController: turns game moments into design events of the analytics service. Each
// call builds one event text and sends it at once; the game queues, counts and stores nothing.
// The texts are read by the studio's dashboards, so every blank and colon matters.
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/save/records/Reward.h"

class AnalyticsController : public Singleton<AnalyticsController> {
 public:
  // The service is set up as soon as the controller exists (the game room's manager creates it
  // with its first event).
  void Awake() override;

  void OnGameStarted();
  // Names the game manager's current world; a player record without a world sends nothing.
  void OnWorldCompleted();
  void OnLevelUp(int newLevel);
  void OnQuestCompleted(const std::string& questName);
  // `stageName`: the completed tutorial type's name ("Merging", "Shop", ...).
  void OnTutorialStageCompleted(const std::string& stageName);
  void OnCoolDownTutorialStarted();
  void OnCoolDownTutorialCompleted();
  void OnWandTutorialShown();
  // `questName`: the quest of the whim quest prioritised on the merge screen.
  void OnEnergyDepleted(const std::string& questName);
  void OnEnergyRefilledHardCurrency();
  void OnEnergyRefilledAd();
  void OnGeneratorDepleted(const std::string& bagName);
  void OnGeneratorRefilledDepleted(const std::string& bagName);
  void OnMinigameStarted();
  // `level`: the balloon game's level index, counted from 0.
  void OnMinigameDeath(int level);
  // `kind`: "Currency", "Ad" or "Free".
  void OnWOFSpin(const std::string& kind);
  // A wheel reward that is an item: its rarity's name ("Normal", "Rare"), the item's Name and
  // the amount given.
  void OnWOFRewardClaimed(std::string_view rarity, const std::string& itemName, int amount);
  // A wheel reward that is a skin: the skin's Name.
  void OnWOFSkinRewardClaimed(const std::string& skinName);
  // A claimed daily quest: its Name, its type's name, its reward's currency and amount.
  void OnDailyQuestClaimed(const std::string& questName, std::string_view questType, CurrencyType currency,
                           int currencyValue);
  template <NamedEnum QuestType>
  void OnDailyQuestClaimed(const std::string& questName, QuestType questType, CurrencyType currency,
                           int currencyValue) {
    OnDailyQuestClaimed(questName, std::string_view(EnumName(questType)), currency, currencyValue);
  }
  void OnAllDailiesCompleted();
  // The all-done reward's currency and amount; a reward without a currency sends nothing.
  void OnAllDailiesClaimed(const Rewards::Reward& reward);
  void OnAllDailiesClaimed(CurrencyType currency, int currencyValue);
  void OnDailyRVWatched();
  // `levelNumber`: the finished level's index + 1, as the candy game passes it.
  void OnHalloweenLevel(int levelNumber);
  void OnHalloweenPlayedFirst();
  void OnHalloweenPlayedAgain();

 private:
  static void Send(const std::string& text);
};
