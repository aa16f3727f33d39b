#pragma once
// ShopLinks: what the shop's windows ask of the screens above them. Filled when the game is put
// together; an empty link is reported in the log when it is used.
#include <functional>

#include "engine/core/Engine.h"

class Item;

struct ShopLinks {
  // ItemInfoManager.ShowInfo: the information popup of an item (a flash-sale card's info button).
  std::function<void(const Item*)> showItemInfo;

  static ShopLinks& Get() { return engine::Engine::Current().Service<ShopLinks>(); }
};
