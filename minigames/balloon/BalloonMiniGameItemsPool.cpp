/*
 * Recycles falling objects through two free lists, reusing the one that has waited longest and
 * instantiating a template only when the list holds nothing usable. The bomb flag on a returned
 * object picks its list, so it must still be the flag the object was spawned with.
 */
#include "minigames/balloon/BalloonMiniGameItemsPool.h"

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "minigames/balloon/BalloonMiniGameItem.h"

namespace Game::MiniGame::Balloon {

BalloonMiniGameItem* BalloonMiniGameItemsPool::GetItem(bool isBomb) {
  auto& free = isBomb ? bombItemsPool : itemsPool;
  while (!free.empty()) {
    engine::Ref<BalloonMiniGameItem> item = free.front();
    free.erase(free.begin());
    // An entry whose object was destroyed is dropped, and the search goes on.
    if (!item) continue;
    item->gameObject()->SetActive(true);
    // Whatever the last level change or bomb left on it, it falls again as its template made it.
    item->ResetLook();
    return item.get();
  }
  engine::GameObject* made = engine::Instantiate(isBomb ? bombItemTemplate : itemTemplate, transform());
  auto* item = made ? made->GetComponent<BalloonMiniGameItem>() : nullptr;
  if (!item) {
    Logger::LogError(this, "The balloon game's falling-object template has no falling object on it");
    return nullptr;
  }
  created_ += 1;
  return item;
}

void BalloonMiniGameItemsPool::ReturnToPool(BalloonMiniGameItem* item) {
  if (!item) return;
  // Ends a running shrink, whose completion would otherwise move an object that is already stored.
  item->ResetLook();
  (item->IsBomb() ? bombItemsPool : itemsPool).push_back(item);
  item->gameObject()->SetActive(false);
  item->transform()->SetParent(transform());
  item->transform()->SetPosition(transform()->position());
}

}  // namespace Game::MiniGame::Balloon
