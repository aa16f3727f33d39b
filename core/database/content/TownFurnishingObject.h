#pragma once
// TownFurnishingObject: one piece of town furniture. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class TownFurnishingObject : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(TownFurnishingObject)
};
