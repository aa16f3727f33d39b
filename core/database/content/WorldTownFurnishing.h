#pragma once
// WorldTownFurnishing: the furniture set of one world's town. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class WorldTownFurnishing : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(WorldTownFurnishing)
};
