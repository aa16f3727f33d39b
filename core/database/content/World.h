#pragma once
// Worlds::World: one world of the game with what loading it needs: the merge screen's
// background, the town interface, the furniture set and the grid layout. Save records name a
// world by its Name.
#include <string>
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "engine/assets/AssetLoading.h"

class AssetReader;
class BagLevel;
class Item;
class NPC;

namespace Grids {
class WorldGrid;
}

namespace Worlds {

class World;

// One bag the bag bar starts with in a world.
class WorldInitialBags {
 public:
  const World* _World = nullptr;
  const ::BagLevel* _StartingBagLevel = nullptr;
  const ::Item* _BagItem = nullptr;

  const ::Item* BagItem() const { return _BagItem; }
  void Read(const AssetReader& in);
};

class World : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(World)

  // The world's furniture set ("2" of the world's assets) and the id the town records carry.
  std::string townFurnisingId;
  engine::AssetReference WorldTownFurnishingReference;
  const Grids::WorldGrid* WorldGrid = nullptr;

  // The world's characters, in order.
  const std::vector<const NPC*>& AllowedNPCS() const { return allowedNPcs_; }
  // The generator bags the bag bar starts with in this world, in the designers' order.
  const std::vector<WorldInitialBags>& InitialBags() const { return initialBags_; }

  // The merge screen's background object ("0") and the town interface ("1").
  const engine::AssetReference& BackgroundWorldMergingGridReference() const { return background_; }
  const engine::AssetReference& TownUIReference() const { return townUI_; }

  void Read(const AssetReader& in) override;

 private:
  engine::AssetReference background_;
  engine::AssetReference townUI_;
  std::vector<const NPC*> allowedNPcs_;
  std::vector<WorldInitialBags> initialBags_;
};

}  // namespace Worlds
