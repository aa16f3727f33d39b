#pragma once
// ShopItem: something the player obtains for game currency or a rewarded ad - its id (the key of
// its save records and what its purchase announces), its cost, name and pictures. A reward item
// (ShopItemReward) grants one reward; a pack (ShopItemPack) grants a list of shop items. What a
// purchase grants is done by the shop (it reaches currencies and energy); the assets only
// describe it. Every kind is found as a "ShopItem" by the assets that refer to it.
#include <string>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/content/ShopCost.h"
#include "core/save/records/RewardType.h"
#include "engine/assets/Sprite.h"

class ShopItem : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ShopItem)

  std::string _itemId;
  ShopCost _shopCost;
  std::string _itemName;
  engine::SpritePtr _itemBg;

  const std::string& itemID() const { return _itemId; }
  const ShopCost& shopCost() const { return _shopCost; }
  const engine::SpritePtr& itemBg() const { return _itemBg; }
  std::string itemName() const { return GetItemName(); }
  // The card's picture; a reward item fills it from its reward the first time it is asked.
  const engine::SpritePtr& itemIcon() const {
    if (!_itemIcon) GetItemIcon();
    return _itemIcon;
  }
  void itemIcon(engine::SpritePtr icon) { _itemIcon = std::move(icon); }

  virtual int GetItemAmount() const { return 0; }
  // -1: no limit.
  virtual int GetLimitedAmount() const { return -1; }
  virtual void OnEquip() const {}
  virtual std::string GetItemName() const { return _itemName; }
  virtual bool IsOwned() const { return false; }
  virtual Rewards::RewardType GetRewardType() const { return Rewards::RewardType::ITEM; }

  void Read(const AssetReader& in) override {
    in.Read("itemId", _itemId);  // the older key
    in.Read("_itemId", _itemId);
    in.Read("_shopCost", _shopCost);
    in.Read("_itemName", _itemName);
    in.Read("_itemBg", _itemBg);
    in.Read("_itemIcon", _itemIcon);
  }

 protected:
  virtual void GetItemIcon() const {}
  // Filled on demand and kept for the rest of the run.
  mutable engine::SpritePtr _itemIcon;
};

