#pragma once
// BattlePassLevel: a level of the candy game's level pass. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class BattlePassLevel : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(BattlePassLevel)
};
