#pragma once
// ShopLinks: what the shop's windows ask of the screens above them, filled when the game is
// assembled.
#include "core/links/Link.h"
#include "engine/core/Engine.h"

class Item;

struct ShopLinks {
  // ItemInfoManager.ShowInfo: the information popup of an item (a flash-sale card's info button).
  Link<void(const Item*)> showItemInfo{"ShopLinks.showItemInfo"};

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(showItemInfo);
  }

  static ShopLinks& Get() { return engine::Engine::Current().Service<ShopLinks>(); }
};
