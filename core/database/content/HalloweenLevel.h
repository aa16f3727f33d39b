#pragma once
// HalloweenLevel: a level of the candy-grid game. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class HalloweenLevel : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(HalloweenLevel)
};
