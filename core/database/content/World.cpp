#include "core/database/content/World.h"

#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/WorldGrid.h"

namespace Worlds {

void WorldInitialBags::Read(const AssetReader& in) {
  in.Read("_StartingBagLevel", _StartingBagLevel);
  in.Read("_BagItem", _BagItem);
}

void World::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_BackgroundWorldMergingGridReference", background_);
  in.Read("_TownUIReference", townUI_);
  in.Read("townFurnisingId", townFurnisingId);
  in.Read("WorldTownFurnishingReference", WorldTownFurnishingReference);
  in.Read("WorldGrid", WorldGrid);
  in.Read("_AllowedNPcs", allowedNPcs_);
  in.Read("_InitialBags", initialBags_);
  for (auto& bag : initialBags_) bag._World = this;
}

}  // namespace Worlds
