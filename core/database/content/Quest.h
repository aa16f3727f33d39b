#pragma once
// Quest: a whim quest an NPC asks for. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class Quest : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(Quest)
};
