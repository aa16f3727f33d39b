#pragma once
// ShopElementsPull: an older pool of shop elements. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class ShopElementsPull : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopElementsPull)
};
