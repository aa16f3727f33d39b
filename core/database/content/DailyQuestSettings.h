#pragma once
// DailyQuestSettings: the settings of the daily quests. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class DailyQuestSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(DailyQuestSettings)
};
