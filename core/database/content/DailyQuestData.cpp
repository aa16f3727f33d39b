/*
 * Loads one daily quest, then brings the type held in its parameters into line.
 */
#include "core/database/content/DailyQuestData.h"

#include "core/database/AssetReader.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/RewardTypeNames.h"

namespace Quests {

void DailyQuestData::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("type", type);
  in.Read("description", description);
  in.Read("questParameters", questParameters);
  in.Read("reward", reward);
  in.Read("AlwaysAvailable", AlwaysAvailable);
  // Must follow both reads: questParameters has a type of its own, which the quest's type replaces
  // here.
  UpdateQuestParams();
}

}  // namespace Quests
