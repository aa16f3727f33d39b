#pragma once
// ShopOffer: the shop's content root - its sections in the order the window shows them, and the
// catalogue of every shop item.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/content/ShopSection.h"

class ShopOffer : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopOffer)

  std::vector<const ShopSection*> sections;
  std::vector<const ShopItem*> AllShopItems;

  void Read(const AssetReader& in) override {
    in.Read("sections", sections);
    in.Read("AllShopItems", AllShopItems);
  }
};
