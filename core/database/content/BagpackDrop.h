#pragma once
// BagpackDrop: a backpack drop entry. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class BagpackDrop : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(BagpackDrop)
};
