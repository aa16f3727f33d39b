#pragma once
// WorldWhimQuest: the whim quests of one world. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class WorldWhimQuest : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(WorldWhimQuest)
};
