#pragma once
// PlayerLevels: the player level table. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class PlayerLevels : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(PlayerLevels)
};
