#pragma once
// ShopItemPack: a shop item that bundles other shop items, offered for a limited time by a pack
// section or as the starter pack.
#include <string>
#include <vector>

#include "core/database/ContentRecords.h"
#include "core/database/content/ShopItem.h"
#include "core/time/TimeData.h"

class ShopItemPack : public ShopItem {
 public:
  static constexpr const char* kFileKind = "ShopItemPack";
  std::string _itemLocalizedName;     // localisation key of the pack's name
  std::string _uiShopPackTemplate;    // template key of the pack's card
  TimeData _timeData;                 // how long one offer of the pack lasts
  std::vector<const ShopItem*> _items;  // content, in display and grant order

  const std::string& uiShopPackTemplate() const { return _uiShopPackTemplate; }
  const std::vector<const ShopItem*>& items() const { return _items; }
  const TimeData& timeData() const { return _timeData; }
  std::string GetItemName() const override;

  void Read(const AssetReader& in) override {
    ShopItem::Read(in);
    in.Read("_itemLocalizedName", _itemLocalizedName);
    in.Read("_uiShopPackTemplate", _uiShopPackTemplate);
    in.Read("_timeData", _timeData);
    in.Read("_items", _items);
  }
};
