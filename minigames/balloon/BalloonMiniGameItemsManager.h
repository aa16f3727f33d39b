#pragma once
// Game::MiniGame::Balloon::BalloonMiniGameItemsManager: spawns the balloon game's items and bombs
// at random spawn points on the level's clock, moves them down every frame, recycles them
// through the pool when they pass the bottom line or are caught, sweeps the screen when the
// level changes, and tells the game what a catch means (the target, a correct or wrong item, a
// bomb).
#include <vector>

#include "core/database/content/BalloonMiniGameSettings.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Item;

namespace Game::MiniGame::Balloon {

class BalloonMiniGameItem;
class BalloonMiniGameItemsPool;

// The spawn and fall tuning with the points the builder placed.
struct MiniGameItemsManagerData : BalloonMiniGameSettings::FallingData {
  engine::Ref<engine::Transform> bottomPoint;
  std::vector<engine::Ref<engine::Transform>> spawnPoints;
  engine::SpritePtr bombSprite;
};

class BalloonMiniGameItemsManager : public engine::Component {
 public:
  engine::Ref<BalloonMiniGameItemsPool> pool;
  MiniGameItemsManagerData data;
  std::vector<const Item*> itemsFromCurrentWorldByLevel;
  std::vector<engine::Ref<BalloonMiniGameItem>> currentItemsOnScreen;  // oldest first
  const Item* targetItem = nullptr;

  const std::vector<engine::Ref<BalloonMiniGameItem>>& CurrentItemsOnScreen() const { return currentItemsOnScreen; }

  void OnEnable() override;
  void OnDisable() override;

  void StartGame();
  void Clear();
  void AssignItemsFromCurrentWorld();
  void AssignItem(BalloonMiniGameItem* item, bool isBomb);
  void HitItem(BalloonMiniGameItem* item);
  void OnLevelChanged();

  // One spawn: an item or a bomb at a random spawn point (what the spawning routine does after
  // each wait).
  BalloonMiniGameItem* Spawn();
  // One frame of falling: every object moves down, those past the bottom line go back.
  void MoveItems(float deltaTime);

 private:
  engine::Routine SpawnRoutine();
  engine::Routine MoveItemsRoutine();
  engine::Routine ReturnBombToPoolRoutine(engine::Ref<BalloonMiniGameItem> item);
  void Remove(BalloonMiniGameItem* item);
  bool subscribed_ = false;
};

}  // namespace Game::MiniGame::Balloon
