#pragma once
// HalloweenItem: a candy of the seasonal candy-grid game. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class HalloweenItem : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(HalloweenItem)
};
