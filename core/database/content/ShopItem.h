#pragma once
// ShopItem: something the player can buy. Its `itemId` is announced when it is bought and is
// the key the shop records use.
#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

class ShopItem : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopItem)

  std::string itemId;

  void Read(const AssetReader& in) override { in.Read("itemId", itemId); }
};
