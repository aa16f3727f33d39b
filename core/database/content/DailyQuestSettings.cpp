/*
 * Fills the daily quests' settings from one asset, key by key.
 */
#include "core/database/content/DailyQuestSettings.h"

#include "core/database/AssetReader.h"
#include "core/database/ContentRecords.h"
#include "core/database/GameEnums.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/RewardTypeNames.h"
#include "core/database/content/ShopItem.h"

void DailyQuestSettings::Read(const AssetReader& in) {
  in.Read("dailyClaimAdShopItem", dailyClaimAdShopItem);
  in.Read("dailyRefreshTime", dailyRefreshTime);
  in.Read("dailyCompleteSound", dailyCompleteSound);
  in.Read("dailyQuestCount", dailyQuestCount);
  // The order read here matters to FindMainReward: it returns the first match, so of two
  // candidates sharing an ID it never finds the later.
  in.Read("mainRewards", mainRewards);
}
