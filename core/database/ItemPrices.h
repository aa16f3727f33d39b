#pragma once
// ItemPrices: what an item sells for, by its level in its chain.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

class Item;

class ItemPrice {
 public:
  int ItemLevel() const { return itemLevel_; }
  int Price() const { return price_; }

  ItemPrice() = default;
  ItemPrice(int level, int price) : itemLevel_(level), price_(price) {}
  void Read(const AssetReader& in) {
    in.Read("_ItemLevel", itemLevel_);
    in.Read("_Price", price_);
  }

 private:
  int itemLevel_ = 1;
  int price_ = 0;
};

class ItemPrices : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ItemPrices)

  std::vector<ItemPrice> _ItemPrices;

  // The price of the first row for the item's level; 0 when the item has no chain or no row
  // matches its level.
  int GetItemPrice(const Item* item) const;

  void Read(const AssetReader& in) override { in.Read("_ItemPrices", _ItemPrices); }
};
