#pragma once
// DailyQuestManager: the daily quests. A set of quests lives until its expiry on a grid of
// refresh periods; then a new set is drawn (the always-available quests first, the rest at
// random from the pool). Game events advance the quests once the player is through the tutorial,
// every handled event writes the daily-quest file, and a claimed quest pays its currency. The
// game room's set-up calls Setup once; from then on a recheck every 15 s draws a new set when
// the old one expired, on network time only.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/EventTypes.h"
#include "core/Singleton.h"
#include "core/database/content/DailyQuestData.h"
#include "core/database/content/DailyQuestSettings.h"
#include "core/save/records/DailyQuestSaveData.h"
#include "engine/core/Routine.h"

namespace Quests {
class DailyQuestContainer;
}

class DailyQuestManager : public Singleton<DailyQuestManager> {
 public:
  static constexpr float kRecheckSeconds = 15.0f;

  // Recomputed after every change of the set; the HUD button reads them.
  bool allDailiesDone = true;         // every quest of the set is claimed (also an empty set)
  bool dailyRewardAvailable = false;  // an unclaimed quest has reached its target

  // Draws the first set once network time is valid, starts counting and the recheck. Calling it
  // again (a new world's game room) subscribes and rechecks nothing twice.
  void Setup();
  // Replaces the set when it expired or cannot be read (a quest the design no longer has, an
  // expiry more than a period ahead). Also called by the daily window.
  void GenerateDailiesIfNeeded();
  // Claims a finished quest of the current set and pays its currency. An unfinished one (unless
  // the debug switch is on), one already claimed or one no longer in the set changes nothing.
  void CompleteDailyQuest(DailyQuest& quest);
  // Pays the all-done reward once every quest of the set is claimed, once per set.
  void ClaimAllDailiesDone();

  // The saved set, each quest linked to its design entry and the all-done reward found again by
  // its ID; none before the saves are read.
  DailyQuestSaveData* Record();
  const DailyQuestSettings* Settings() const;
  const Quests::DailyQuestContainer* Container() const;
  // The game clock's now, in Unix seconds.
  static std::int64_t Now();
  // What is left of the current set, in seconds (0 once it expired).
  std::int64_t SecondsLeft();
  // The refresh period in seconds.
  std::int64_t Period() const;
  // Claimed quests of the current set.
  int ClaimedCount();

  // The quest's target and whether it reached it (an unlinked quest has neither).
  static int Target(const DailyQuest& quest);
  static bool IsFinished(const DailyQuest& quest);

 private:
  engine::Routine RecheckDailies();
  void CheckClaimableDailies();
  void OnItemMerged(const Item* result, const Item* previous, ITileManager* tileManager);
  void OnCurrencyAdded(CurrencyType currencyType, int amount);
  void OnDailyCompleted();
  void OnMinigamePlayed();
  void OnBagTapped(const Item* bag, UIBag* slot);
  void OnQuestItemsGiving();
  void OnShopItemBought(std::string itemId);
  // The counting every handler shares: `amount` onto each open quest of `type` (of `currency`
  // for GET_CURRENCY), clamped at the target; then the flags, the refresh and the write.
  void Count(Quests::DailyQuestType type, long long amount, CurrencyType currency = CurrencyType::SOFT);
  bool CountingAllowed() const;
  bool IsPackContent(const std::string& itemId);
  void Link(DailyQuestSaveData& record);
  void DrawAllCompletedReward(DailyQuestSaveData& record);
  // A uniform pick of 0..count-1, the `draw`-th of the set whose expiry the record holds.
  static int Draw(const DailyQuestSaveData& record, int count, int draw);
  void Save();
  // A broken design is reported once a run: the window asks every frame.
  void ReportOnce(const std::string& problem);

  std::weak_ptr<DailyQuestSaveData> linked_;
  bool subscribed_ = false;
  bool rechecking_ = false;
  bool recheckWaiting_ = false;
  bool packContentKnown_ = false;
  std::set<std::string> packContent_;
  std::set<std::string> reported_;
};
