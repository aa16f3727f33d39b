#pragma once
// DailyQuestSettings: how the daily quests run - the shop item a watch-ad quest's button buys,
// the refresh period, the sound of a finished quest, how many quests a set holds and the
// candidates for the reward of a set done in full.
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/DataAsset.h"
#include "core/save/records/Reward.h"
#include "core/time/TimeData.h"

class ShopItem;

// One candidate for the all-done reward. Its ID is what the daily-quest file keeps, so a reward
// the content changes or drops is found again (or drawn anew) at the next start.
struct DailyMainReward : Rewards::Reward {
  std::string ID;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    Rewards::Reward::Fields(v);
  }
};

class DailyQuestSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(DailyQuestSettings)

  const ShopItem* dailyClaimAdShopItem = nullptr;
  TimeData dailyRefreshTime;
  AudioType dailyCompleteSound = AudioType::Wszytkie_przyciski;
  int dailyQuestCount = 0;
  std::vector<DailyMainReward> mainRewards;

  // The candidate with `id`, or none.
  const DailyMainReward* FindMainReward(const std::string& id) const {
    if (id.empty()) return nullptr;
    for (const DailyMainReward& reward : mainRewards)
      if (reward.ID == id) return &reward;
    return nullptr;
  }

  void Read(const AssetReader& in) override;
};
