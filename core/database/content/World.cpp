#include "core/database/content/World.h"

#include "core/database/content/NPC.h"
#include "core/database/content/WorldGrid.h"

namespace Worlds {

void World::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_BackgroundWorldMergingGridReference", background_);
  in.Read("_TownUIReference", townUI_);
  in.Read("townFurnisingId", townFurnisingId);
  in.Read("WorldTownFurnishingReference", WorldTownFurnishingReference);
  in.Read("WorldGrid", WorldGrid);
  in.Read("_AllowedNPcs", allowedNPcs_);
}

}  // namespace Worlds
