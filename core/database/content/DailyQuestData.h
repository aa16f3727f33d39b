#pragma once
// Quests::DailyQuestData: a daily quest. The database loads its identity; the daily quests add
// their fields here and read them in Read.
#include "core/database/AutomizedDataAsset.h"

namespace Quests {

class DailyQuestData : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(DailyQuestData)
};

}  // namespace Quests
