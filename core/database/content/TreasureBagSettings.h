#pragma once
// TreasureBagSettings: the treasure bag's settings. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class TreasureBagSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(TreasureBagSettings)
};
