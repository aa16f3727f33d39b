#pragma once
// WorldTownFurnishing: the furniture set of one world's town: its top-level pieces in the order
// they are offered, each with the follow-ups its purchase offers.
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/AutomizedDataAsset.h"
#include "core/database/content/TownFurnishingObject.h"

namespace Worlds {
class World;
}

class WorldTownFurnishing : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(WorldTownFurnishing)

  const Worlds::World* _World = nullptr;
  std::vector<const TownFurnishingObject*> TownFurnishingObjects;
  // Authoring values the game carries but does not read.
  int LevelOnCompletingAll = -1;
  AudioType BuyFurnitureSound{};

  const Worlds::World* World() const { return _World; }

  void Read(const AssetReader& in) override;
};
