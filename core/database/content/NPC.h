#pragma once
// NPC: a character that stands beside the grid and lives in a town. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class NPC : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(NPC)
};
