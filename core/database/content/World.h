#pragma once
// Worlds::World: one world of the game with what loading it needs: the merge screen's
// background, the town interface, the furniture set and the grid layout. Save records name a
// world by its Name.
#include <string>
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "engine/assets/AssetLoading.h"
#include "engine/assets/Sprite.h"

class AssetReader;
class BagLevel;
class Item;
class NPC;
class NPCSkins;

namespace Grids {
class WorldGrid;
}

namespace Worlds {

class World;

// The pictures of a world: the map shows the first three, the world-unlocked popup the last two.
enum class WorldMapSpriteType { LOCKED_MAP = 0, UNLOCKED_MAP = 1, COMPLETED_MAP = 2, LOCKED_END_WORLD = 3, UNLOCKED_END_WORLD = 4 };

struct WorldMapSpriteData {
  WorldMapSpriteType type = WorldMapSpriteType::LOCKED_MAP;
  engine::SpritePtr sprite;

  WorldMapSpriteType Type() const { return type; }
  const engine::SpritePtr& Sprite() const { return sprite; }
  void Read(const AssetReader& in);
};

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

  // The skin the extra quests after the last world lead to; none for most worlds.
  const ::NPCSkins* _bonusSkin = nullptr;
  int BagCountInWorld = 1;
  // The key of the world's town template.
  std::string _TownSettingsTemplate;
  std::vector<WorldMapSpriteData> _WorldMapSpriteDatas;
  // The prize for completing the world.
  ::CurrencyType _CurrencyForUnlocked = ::CurrencyType::SOFT;
  int _AmountForUnlocked = 0;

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
  const ::NPCSkins* bonusSkin() const { return _bonusSkin; }
  const std::string& TownSettingsTemplate() const { return _TownSettingsTemplate; }
  const std::vector<WorldMapSpriteData>& WorldMapSpriteDatas() const { return _WorldMapSpriteDatas; }
  ::CurrencyType CurrencyForUnlocked() const { return _CurrencyForUnlocked; }
  int AmountForUnlocked() const { return _AmountForUnlocked; }
  // The world's first picture of `type`; none when it has no such picture.
  engine::SpritePtr MapSprite(WorldMapSpriteType type) const;

  void Read(const AssetReader& in) override;

 private:
  engine::AssetReference background_;
  engine::AssetReference townUI_;
  std::vector<const NPC*> allowedNPcs_;
  std::vector<WorldInitialBags> initialBags_;
};

}  // namespace Worlds
