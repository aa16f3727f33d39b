#pragma once
// NPCSkins: one skin of the two main characters, Mirel and Zaphel - its picture on each of them,
// the picture offered when it is a world's bonus skin, its name inside each skeleton and the shop
// item that sells it. Owning, buying and wearing skins is the skins feature's business.
#include <string>
#include <utility>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/content/ShopItem.h"
#include "engine/assets/Sprite.h"

class ShopItem;

class NPCSkins : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(NPCSkins)

  const engine::SpritePtr& MirelSprite() const { return _MirelSprite; }
  void MirelSprite(engine::SpritePtr value) { _MirelSprite = std::move(value); }
  const engine::SpritePtr& ZaphelSprite() const { return _ZaphelSprite; }
  void ZaphelSprite(engine::SpritePtr value) { _ZaphelSprite = std::move(value); }
  const engine::SpritePtr& BonusSkinSprite() const { return _bonusSkinSprite; }
  void BonusSkinSprite(engine::SpritePtr value) { _bonusSkinSprite = std::move(value); }
  const std::string& MirelSkinName() const { return _MirelSkinName; }
  void MirelSkinName(std::string value) { _MirelSkinName = std::move(value); }
  const std::string& ZaphelSkinName() const { return _ZaphelSkinName; }
  void ZaphelSkinName(std::string value) { _ZaphelSkinName = std::move(value); }
  const ::ShopItem* shopItem() const { return _shopItem; }

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("_MirelSprite", _MirelSprite);
    in.Read("_ZaphelSprite", _ZaphelSprite);
    in.Read("_bonusSkinSprite", _bonusSkinSprite);
    in.Read("_MirelSkinName", _MirelSkinName);
    in.Read("_ZaphelSkinName", _ZaphelSkinName);
    in.Read("_shopItem", _shopItem);
  }

 private:
  engine::SpritePtr _MirelSprite;
  engine::SpritePtr _ZaphelSprite;
  engine::SpritePtr _bonusSkinSprite;
  std::string _MirelSkinName;
  std::string _ZaphelSkinName;
  const ::ShopItem* _shopItem = nullptr;
};
