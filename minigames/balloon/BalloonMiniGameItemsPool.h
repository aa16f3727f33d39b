#pragma once
// Game::MiniGame::Balloon::BalloonMiniGameItemsPool: the balloon game's falling objects that are
// not on screen, one free list for items and one for bombs. Objects are made from their template
// only when their list is empty, and live as long as the game.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::MiniGame::Balloon {

class BalloonMiniGameItem;

class BalloonMiniGameItemsPool : public engine::Component {
 public:
  std::vector<engine::Ref<BalloonMiniGameItem>> itemsPool, bombItemsPool;
  std::string itemTemplate, bombItemTemplate;  // template keys

  // A free object of that kind, active and as its template made it; the caller places it.
  BalloonMiniGameItem* GetItem(bool isBomb);
  void ReturnToPool(BalloonMiniGameItem* item);
  // Objects made so far.
  int Created() const { return created_; }

 private:
  int created_ = 0;
};

}  // namespace Game::MiniGame::Balloon
