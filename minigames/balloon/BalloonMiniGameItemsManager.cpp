/*
 * Runs the falling objects from spawn to return. The game's events drive it: a start collects the
 * level's items and launches one spawning and one moving routine, a level change shrinks what is
 * on screen and collects the next items, and a restart clears everything. Spawning, moving and
 * catching share currentItemsOnScreen, while targetItem decides what a catch reports to the game.
 */
#include "minigames/balloon/BalloonMiniGameItemsManager.h"

#include <algorithm>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/balloon/BalloonMiniGameItem.h"
#include "minigames/balloon/BalloonMiniGameItemsPool.h"
#include "minigames/balloon/BalloonMiniGameManager.h"

namespace Game::MiniGame::Balloon {

namespace {

BalloonMiniGameManager* Game() { return BalloonMiniGameManager::Current(); }

}  // namespace

void BalloonMiniGameItemsManager::OnEnable() {
  auto* game = Game();
  // Without a game the flag stays false, so a later enable can still subscribe; with it set, a
  // repeated enable adds no second set of handlers.
  if (!game || subscribed_) return;
  game->OnLevelChanged.Add(this, &BalloonMiniGameItemsManager::OnLevelChanged);
  game->OnGameStarted.Add(this, &BalloonMiniGameItemsManager::StartGame);
  game->OnGameRestarted.Add(this, &BalloonMiniGameItemsManager::Clear);
  subscribed_ = true;
}

void BalloonMiniGameItemsManager::OnDisable() {
  auto* game = Game();
  if (!game || !subscribed_) return;
  game->OnLevelChanged.Remove(this, &BalloonMiniGameItemsManager::OnLevelChanged);
  game->OnGameStarted.Remove(this, &BalloonMiniGameItemsManager::StartGame);
  game->OnGameRestarted.Remove(this, &BalloonMiniGameItemsManager::Clear);
  subscribed_ = false;
}

void BalloonMiniGameItemsManager::StartGame() {
  AssignItemsFromCurrentWorld();
  StartRoutine(SpawnRoutine());
  StartRoutine(MoveItemsRoutine());
}

void BalloonMiniGameItemsManager::Clear() {
  // This ends the delayed bomb returns as well as spawning and moving, so no routine touches an
  // object after the loop has handed it back.
  StopAllRoutines();
  for (auto& item : currentItemsOnScreen)
    if (item && pool) pool->ReturnToPool(item.get());
  currentItemsOnScreen.clear();
  targetItem = nullptr;
}

void BalloonMiniGameItemsManager::AssignItemsFromCurrentWorld() {
  auto* game = Game();
  itemsFromCurrentWorldByLevel.clear();
  if (!game) return;
  // Endless levels run past the chains' length, so they keep the last normal level's items: with a
  // MaxLevel of 5, level 8 still uses index 5.
  const int index = game->IsEndlessMode ? game->MaxLevel() : game->CurrentLevel();
  auto* gameData = GameData::Instance();
  const auto* root = gameData ? gameData->DatabaseReferences : nullptr;
  if (!root || !root->ItemCategoryContainer()) return;
  const Worlds::World* world = BalloonMiniGameManager::CurrentWorld();
  for (const ItemCategory* chain : root->ItemCategoryContainer()->Items) {
    if (!chain || chain->AssociatedWorld() != world || chain->ItemType() != ItemType::BASIC) continue;
    const auto& entries = chain->ItemInCategories();
    // The entry after the index must exist too, so a chain's last entry is never chosen. With 7
    // entries, index 5 passes (7 > 6) and index 6 fails, which agrees with the size minus 2 in the
    // game's SetMaxLevel.
    if (static_cast<int>(entries.size()) > index + 1 && entries[static_cast<std::size_t>(index)].Item())
      itemsFromCurrentWorldByLevel.push_back(entries[static_cast<std::size_t>(index)].Item());
  }
}

void BalloonMiniGameItemsManager::AssignItem(BalloonMiniGameItem* item, bool isBomb) {
  if (isBomb) {
    item->AssignItem(nullptr, data.bombSprite, true);
    return;
  }
  const int pick = ExtensionMethods::PickRandomIndex(itemsFromCurrentWorldByLevel);
  // When no chain fits the level, the negative pick gives an object with no item and no picture
  // instead of an index out of range.
  const Item* chosen = pick < 0 ? nullptr : itemsFromCurrentWorldByLevel[static_cast<std::size_t>(pick)];
  item->AssignItem(chosen, chosen ? chosen->Icon() : nullptr, false);
}

BalloonMiniGameItem* BalloonMiniGameItemsManager::Spawn() {
  auto* game = Game();
  if (!game || !pool || data.spawnPoints.empty()) return nullptr;
  auto& random = engine::Engine::Current().random;
  const int draw = random.Range(1, 99);
  const float chance = game->IsEndlessMode ? data.EndlessBombChance
                                           : (data.BombChances.empty() ? 0.0f : ExtensionMethods::GetSecureValue(data.BombChances, game->CurrentLevel()));
  // The comparison is strict and the lowest draw is 1, so a chance of 1 or less never gives a
  // bomb; a chance of 20 gives one for draws 1 to 19.
  const bool isBomb = chance > static_cast<float>(draw);
  BalloonMiniGameItem* item = pool->GetItem(isBomb);
  if (!item) return nullptr;
  item->transform()->SetParent(transform());
  const auto& point = data.spawnPoints[static_cast<std::size_t>(random.Range(0, static_cast<int>(data.spawnPoints.size())))];
  if (point) item->transform()->SetPosition(point->position());
  currentItemsOnScreen.push_back(item);
  // An object from the pool still carries its previous item and picture until this call replaces
  // them.
  AssignItem(item, isBomb);
  return item;
}

void BalloonMiniGameItemsManager::MoveItems(float deltaTime) {
  auto* game = Game();
  if (!game || game->IsPaused) return;
  const float speed = data.speeds.empty() ? 0.0f : ExtensionMethods::GetSecureValue(data.speeds, game->CurrentLevel());
  // In a normal level a speed of 2 over a frame of 0.02 seconds moves an object 4 units.
  const float step = game->IsEndlessMode ? data.endlessModeSpeed : speed * deltaTime * 100.0f;
  // Without a bottom point the line lies so far down that in practice no object reaches it.
  const float bottom = data.bottomPoint ? data.bottomPoint->position().y : -1e9f;
  // The index moves on only past an object that stays; after an erase the next object has slid
  // into the same place.
  for (std::size_t i = 0; i < currentItemsOnScreen.size();) {
    engine::Ref<BalloonMiniGameItem> item = currentItemsOnScreen[i];
    if (!item) {
      currentItemsOnScreen.erase(currentItemsOnScreen.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::Vec3 at = item->transform()->position();
    at.y -= step;
    item->transform()->SetPosition(at);
    if (at.y < bottom) {
      if (pool) pool->ReturnToPool(item.get());
      currentItemsOnScreen.erase(currentItemsOnScreen.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
}

engine::Routine BalloonMiniGameItemsManager::SpawnRoutine() {
  for (;;) {
    while (!Game() || Game()->IsPaused) co_await engine::NextFrame();
    // Fetched anew on each turn, because the game may have closed during the previous wait.
    auto* game = Game();
    const float wait = game->IsEndlessMode ? data.endlessModeTimeToNextSpawn
                       : data.timesToNextSpawn.empty()
                           ? 1.0f
                           : ExtensionMethods::GetSecureValue(data.timesToNextSpawn, game->CurrentLevel());
    // A wait of nothing would spawn every frame for ever.
    co_await engine::WaitForSeconds(std::max(wait, 0.05f));
    Spawn();
  }
}

engine::Routine BalloonMiniGameItemsManager::MoveItemsRoutine() {
  for (;;) {
    // The loop keeps turning while the game is paused; MoveItems itself then leaves the objects
    // where they are.
    MoveItems(engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
}

void BalloonMiniGameItemsManager::Remove(BalloonMiniGameItem* item) {
  auto at = std::find_if(currentItemsOnScreen.begin(), currentItemsOnScreen.end(),
                         [item](const engine::Ref<BalloonMiniGameItem>& on) { return on.get() == item; });
  if (at != currentItemsOnScreen.end()) currentItemsOnScreen.erase(at);
}

void BalloonMiniGameItemsManager::HitItem(BalloonMiniGameItem* item) {
  auto* game = Game();
  if (!item || !game) return;
  // A caught bomb is hidden now and returned a second later by its own routine, so it skips the
  // immediate return below.
  if (item->IsBomb()) {
    game->IncorrectHit(true);
    StartRoutine(ReturnBombToPoolRoutine(item));
    item->OnPickUp();
    return;
  }
  if (!targetItem) {
    // Set before the game is told, because this catch may complete the level: OnLevelChanged then
    // runs inside the call and clears the target. Assigning afterwards would carry the old target
    // into the new level.
    targetItem = item->GetItem();
    game->AssignTargetItem(targetItem);
    item->OnPickUp();
  } else if (item->GetItem() == targetItem) {
    game->CorrectHit();
    item->OnPickUp();
  } else {
    game->IncorrectHit(false);
  }
  // If the catch ended the level, OnLevelChanged has already started shrinking this object; the
  // pool's reset stops that.
  if (pool) pool->ReturnToPool(item);
  Remove(item);
}

engine::Routine BalloonMiniGameItemsManager::ReturnBombToPoolRoutine(engine::Ref<BalloonMiniGameItem> item) {
  if (item) item->ShowHide(false);
  co_await engine::WaitForSeconds(1.0f);
  // The object may have been destroyed during the wait, which the Ref shows and a raw pointer
  // would not.
  if (!item) co_return;
  if (pool) pool->ReturnToPool(item.get());
  Remove(item.get());
  item->ShowHide(true);
}

void BalloonMiniGameItemsManager::OnLevelChanged() {
  engine::Ref<engine::Transform> bottom = data.bottomPoint;
  for (auto& item : currentItemsOnScreen) {
    if (!item) continue;
    engine::Ref<BalloonMiniGameItem> ref = item;
    // At the end of the shrink the object sits exactly on the bottom line, which is not yet past
    // it; the next downward step takes it below and MoveItems returns it to the pool. Both Refs
    // are checked because either object may be gone by then.
    item->OnLevelChanged([ref, bottom] {
      if (ref && bottom) ref->transform()->SetPosition(bottom->position());
    });
  }
  // The game has already raised its level when it sends this event, so these are the new level's
  // items. With the target cleared, the next item caught becomes the new one.
  AssignItemsFromCurrentWorld();
  targetItem = nullptr;
}

}  // namespace Game::MiniGame::Balloon
