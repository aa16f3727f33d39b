#pragma once
// ExtraIcons: the icons of chests and currencies by currency, small and big.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/GameEnums.h"
#include "engine/assets/Sprite.h"

class Item;

class IconItemType {
 public:
  ::ItemType ItemTypeForIcon() const { return itemTypeForIcon_; }
  ::CurrencyType CurrencyType() const { return currencyType_; }
  const engine::SpritePtr& Sprite() const { return sprite_; }
  const engine::SpritePtr& BigSprite() const { return bigSprite_; }

  void Read(const AssetReader& in) {
    in.Read("_ItemTypeForIcon", itemTypeForIcon_);
    in.Read("_CurrencyType", currencyType_);
    in.Read("_Sprite", sprite_);
    in.Read("_BigSprite", bigSprite_);
  }

 private:
  ::ItemType itemTypeForIcon_ = ::ItemType::BASIC;
  ::CurrencyType currencyType_ = ::CurrencyType::SOFT;
  engine::SpritePtr sprite_;
  engine::SpritePtr bigSprite_;
};

class ExtraIcons : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ExtraIcons)

  const std::vector<IconItemType>& IconItemTypes() const { return iconItemTypes_; }

  // None (and the error "No chest icon found") when no chest row has the currency.
  engine::SpritePtr GetChestIcon(CurrencyType currency) const;
  // None (and the error "No currency icon found") when no currency row has the currency.
  engine::SpritePtr GetCurrencyIcon(CurrencyType currency, bool bigVariant) const;
  // Chests and currencies by their currency, basic items their own icon, anything else none.
  engine::SpritePtr GetItemIcon(const Item* item, bool bigVariant) const;

  void Read(const AssetReader& in) override { in.Read("_IconItemTypes", iconItemTypes_); }

 private:
  std::vector<IconItemType> iconItemTypes_;
};
