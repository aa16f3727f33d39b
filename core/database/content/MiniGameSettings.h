#pragma once
// MiniGameSettings: the mini-game event settings. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class MiniGameSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(MiniGameSettings)
};
