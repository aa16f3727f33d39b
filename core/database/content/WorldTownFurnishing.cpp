/*
 * Loads a town's furniture set from its asset, the shared base fields first and then its own.
 */
#include "core/database/content/WorldTownFurnishing.h"

#include "core/database/content/World.h"

void WorldTownFurnishing::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_World", _World);
  in.Read("_TownFurnishingObjects", TownFurnishingObjects);
  in.Read("LevelOnCompletingAll", LevelOnCompletingAll);
  in.Read("BuyFurnitureSound", BuyFurnitureSound);
}
