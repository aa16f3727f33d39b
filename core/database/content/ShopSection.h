#pragma once
// ShopSection: one section of the shop window, as content describes it - a fixed list of items,
// a daily deal drawn from a pool every period, a flash sale drawn from the current world's pool
// every period, or one pack at a time. The rotations themselves are the shop's (they read and
// write the shop record); these assets only hold what the designers set. Every kind is found as
// a "ShopSection".
#include <string>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopItemReward.h"
#include "core/database/content/World.h"
#include "core/localization/Localization.h"

class ShopSection : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopSection)

  std::string _sectionName;          // localisation key of the title
  std::string _shopSectionTemplate;  // template key of the section's view
  std::string _shopItemTemplate;     // template key of one card

  virtual std::string GetSectionName() const { return Localization::GetTranslation(_sectionName); }

  void Read(const AssetReader& in) override {
    in.Read("_sectionName", _sectionName);
    in.Read("_shopSectionTemplate", _shopSectionTemplate);
    in.Read("_shopItemTemplate", _shopItemTemplate);
  }
};

class ShopSectionItems : public ShopSection {
 public:
  static constexpr const char* kFileKind = "ShopSectionItems";
  std::vector<const ShopItem*> _items;
  void Read(const AssetReader& in) override {
    ShopSection::Read(in);
    in.Read("_items", _items);
  }
};

class ShopSectionDailyDeal : public ShopSection {
 public:
  static constexpr const char* kFileKind = "ShopSectionDailyDeal";
  TimeData _timeData;  // the rotation period
  int _dispalyItemsAmount = 2;
  std::vector<const ShopItem*> _items;  // the pool
  const TimeData& timeData() const { return _timeData; }
  void Read(const AssetReader& in) override {
    ShopSection::Read(in);
    in.Read("_timeData", _timeData);
    in.Read("_dispalyItemsAmount", _dispalyItemsAmount);
    in.Read("_items", _items);
  }
};

struct FlashSaleSectionData {
  const Worlds::World* _sectionWorld = nullptr;
  std::vector<const ShopItem*> _items;
  const Worlds::World* sectionWorld() const { return _sectionWorld; }
  const std::vector<const ShopItem*>& items() const { return _items; }
  void Read(const AssetReader& in) {
    in.Read("_sectionWorld", _sectionWorld);
    in.Read("_items", _items);
  }
};

class ShopSectionFlashSale : public ShopSection {
 public:
  static constexpr const char* kFileKind = "ShopSectionFlashSale";
  const ShopItem* _refreshCurrencyShopItem = nullptr;
  const ShopItem* _refreshRewardItem = nullptr;
  int _itemsDisplayedInSection = 6;
  TimeData _timeData;
  std::vector<FlashSaleSectionData> _flashSaleDatas;  // one pool per world
  const ShopItem* refreshCurrencyShopItem() const { return _refreshCurrencyShopItem; }
  const ShopItem* refreshRewardItem() const { return _refreshRewardItem; }
  const TimeData& timeData() const { return _timeData; }
  // The pool of a world; none when the sale has no pool for it.
  const std::vector<const ShopItem*>* Pool(const Worlds::World* world) const {
    for (const auto& data : _flashSaleDatas)
      if (data._sectionWorld == world) return &data._items;
    return nullptr;
  }
  void Read(const AssetReader& in) override {
    ShopSection::Read(in);
    in.Read("_refreshCurrencyShopItem", _refreshCurrencyShopItem);
    in.Read("_refreshRewardItem", _refreshRewardItem);
    in.Read("_itemsDisplayedInSection", _itemsDisplayedInSection);
    in.Read("_timeData", _timeData);
    in.Read("_flashSaleDatas", _flashSaleDatas);
  }
};

class ShopSectionPack : public ShopSection {
 public:
  static constexpr const char* kFileKind = "ShopSectionPack";
  std::vector<const ShopItemPack*> _sectionPackDatas;
  void Read(const AssetReader& in) override {
    ShopSection::Read(in);
    in.Read("_sectionPackDatas", _sectionPackDatas);
  }
};
