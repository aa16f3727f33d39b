#pragma once
// ShopOffer: the shop's sections and items. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class ShopOffer : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopOffer)
};
