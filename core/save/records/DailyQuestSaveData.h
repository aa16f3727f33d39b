#pragma once
// The day's daily quests ("/dailyQuests.dat"), the next refresh and the all-done bonus. The bonus
// is kept by the ID of its candidate in the daily-quest settings, and read back through it; the
// reward written beside the ID is a copy for whoever reads the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/Reward.h"

namespace Quests {
class DailyQuestData;
}

struct DailyQuest {
  std::string questID;
  bool claimed = false;
  int progress = 0;
  // The daily-quest asset questID names, found again by its owner after a load; not saved.
  const Quests::DailyQuestData* data = nullptr;

  template <class V>
  void Fields(V& v) {
    v("questID", questID);
    v("claimed", claimed);
    v("progress", progress);
  }
};

struct DailyQuestSaveData {
  std::int64_t nextRefreshTime = 0;  // Unix seconds
  std::shared_ptr<Rewards::Reward> allCompletedReward;  // none in a new record
  bool allCompletedRewardClaimed = false;
  std::vector<std::shared_ptr<DailyQuest>> questList;
  std::string allCompletedRewardID;  // "" in a new record

  template <class V>
  void Fields(V& v) {
    v("nextRefreshTime", nextRefreshTime);
    v("allCompletedReward", allCompletedReward);
    v("allCompletedRewardClaimed", allCompletedRewardClaimed);
    v("questList", questList);
    v("allCompletedRewardID", allCompletedRewardID);
  }
};
