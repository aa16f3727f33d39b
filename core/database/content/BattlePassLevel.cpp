/*
 * Loads one pass level from its asset: the base class's fields first, then two icons and two
 * rewards, each under a key spelled like its member.
 */
#include "core/database/content/BattlePassLevel.h"

#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/RewardTypeNames.h"

void BattlePassLevel::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("basicRewardIcon", basicRewardIcon);
  in.Read("premiumRewardIcon", premiumRewardIcon);
  in.Read("basicReward", basicReward);
  in.Read("premiumReward", premiumReward);
}
