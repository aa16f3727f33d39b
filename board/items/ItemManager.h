#pragma once
// ItemManager: the behaviour of one item object on a grid tile. It counts down a duplicate's
// life, a bomb's fuse and a wand's cooldown, carries out taps on coins, chests, wands and
// hammers, upgrades an item hit by a wand and lets a bomb clear its four rays. What must
// survive a restart lives in the tile's world save row, never in the object.
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2Int.h"
#include "core/database/AudioType.h"
#include "core/database/DataContainer.h"
#include "core/save/records/GridsSave.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeSpan.h"

class Item;
class ItemVisuals;

namespace Grids {
class ITileManager;
}

class ItemManager : public engine::Component {
 public:
  using WorldRow = GridTileForSave<Grids::WorldGridTileState>;

  static constexpr float kVanishSeconds = 0.3f;
  static constexpr const char* kSortingLayer = "WorldMergingGrid";

  // Wired by the item template.
  const ::DataContainer* DataContainer = nullptr;
  bool IsGonnaBeDestroyed = false;
  AudioType _AppearDuplicateSound{};
  AudioType _DuplicateUnlockSound{};
  AudioType _ChestDropEnergySound{};
  AudioType _ChestDropCoinsSound{};
  AudioType _GetCoinsFromGridSound{};
  AudioType _GetEnergyFromGridSound{};

  const ::Item* Item() const { return _Item; }
  ::ItemVisuals* ItemVisuals() const { return _ItemVisuals.get(); }
  bool IsDuplicate() const { return _IsDuplicate; }
  bool IsReadyToPick() const { return _IsReadyToPick; }
  float DuplicateCounter() const { return _DuplicateCounter; }
  Grids::ITileManager* AttachedTile() const;
  // The world save row of the tile the item was last attached to, or none.
  std::shared_ptr<WorldRow> SaveRow() const;

  void Awake() override;
  void Update() override;

  void SetupSortingLayer();
  void SetupItem(const ::Item* item, bool fromSave, bool isDuplicate, float duplicateTimeBeforeDissppear);
  void OnItemSpawned(bool withPositionZero, bool isDuplicate);
  void OnItemAttachToTile(Grids::ITileManager* tile);
  void OnWandLeftCountAssigned();
  void OnItemGrabbed();
  void OnItemBackToParentTile(bool isFromGenerator);
  void OnItemReadyToPick(bool value);
  bool CanBeSetAsReadyToPick(const ::Item* questItem) const;
  bool OnItemUsed();
  void UnlockDuplicate();
  void UpgradeItemByWand();
  void SetDestroyed();
  float GetDuplicateLeftExistTime() const;
  bool IsOnWandCooldown() const;
  bool IsWandOnCooldown() const;
  engine::TimeSpan GetWandTimeLeft() const;
  engine::TimeSpan GetBombTimeLeft() const;
  std::vector<Grids::ITileManager*> GetBombAffectedTiles() const;
  std::vector<Grids::ITileManager*> GetBombAffectedTiles(Vector2Int startIndex) const;
  void BombExplode();

  // The text a tile index has in log lines.
  static std::string IndexText(Vector2Int index);

 private:
  // Takes frames only while something of the item counts in them.
  void WantsFrames();
  const ::DataContainer& Tuning() const;
  float DuplicateLifetime() const;
  void DisableBomb();
  // Takes the item off its tile, shrinks it and destroys it.
  void Consume();
  void ShrinkAndDestroy();
  void TickDuplicate(float dt);
  void TickBomb();
  void TickWand();
  void FuseStep();
  void CooldownStep();
  void BombDestroyItem(Grids::ITileManager* tile);
  void PlaySound(AudioType type) const;
  // Hands this frame's step to the game clock, keeping at most one step per item waiting.
  void DeferFuse();
  void DeferCooldown();

  const ::Item* _Item = nullptr;
  engine::Ref<::ItemVisuals> _ItemVisuals;
  bool _IsDuplicate = false;
  bool _IsReadyToPick = false;
  engine::Ref<engine::Component> _AttachedTile;
  float _DuplicateCounter = 0;
  bool _isBombExploded = false;
  float _BombCounter = 0;

  // Frames whose fuse step waits for valid network time; a single waiting step runs them all.
  int waitingFuseFrames_ = 0;
  bool cooldownWaiting_ = false;
};
