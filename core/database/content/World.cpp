/*
 * Fills a world and its nested records from asset data, one named field at a time, and looks up
 * its map pictures. A world reads its base part first and then its own fields, and the bags get
 * their link to the world last, once the list is complete.
 */
#include "core/database/content/World.h"

#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/WorldGrid.h"

namespace Worlds {

void WorldInitialBags::Read(const AssetReader& in) {
  in.Read("_StartingBagLevel", _StartingBagLevel);
  in.Read("_BagItem", _BagItem);
}

void WorldMapSpriteData::Read(const AssetReader& in) {
  in.Read("type", type);
  in.Read("sprite", sprite);
}

engine::SpritePtr World::MapSprite(WorldMapSpriteType type) const {
  for (const auto& data : _WorldMapSpriteDatas)
    if (data.Type() == type) return data.Sprite();
  return nullptr;
}

void World::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_bonusSkin", _bonusSkin);
  in.Read("BagCountInWorld", BagCountInWorld);
  in.Read("_TownSettingsTemplate", _TownSettingsTemplate);
  in.Read("_WorldMapSpriteDatas", _WorldMapSpriteDatas);
  in.Read("_CurrencyForUnlocked", _CurrencyForUnlocked);
  in.Read("_AmountForUnlocked", _AmountForUnlocked);
  in.Read("_BackgroundWorldMergingGridReference", background_);
  in.Read("_TownUIReference", townUI_);
  in.Read("townFurnisingId", townFurnisingId);
  in.Read("WorldTownFurnishingReference", WorldTownFurnishingReference);
  in.Read("WorldGrid", WorldGrid);
  in.Read("_AllowedNPcs", allowedNPcs_);
  in.Read("_InitialBags", initialBags_);
  // A bag's own Read takes no `_World` field, so the link is set here. It is this object's
  // address: a copied or moved world would carry bags that still point at the old one.
  for (auto& bag : initialBags_) bag._World = this;
}

}  // namespace Worlds
