#pragma once
// ShopElement: an older shop element. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class ShopElement : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopElement)
};
