#pragma once
// The day's daily quests ("/dailyQuests.dat"), the next refresh and the all-done bonus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/Reward.h"

struct DailyQuest {
  std::string questID;
  bool claimed = false;
  int progress = 0;
  // The resolved daily-quest asset (`data`) is run-time only and joins with the asset class.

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

  template <class V>
  void Fields(V& v) {
    v("nextRefreshTime", nextRefreshTime);
    v("allCompletedReward", allCompletedReward);
    v("allCompletedRewardClaimed", allCompletedRewardClaimed);
    v("questList", questList);
  }
};
