#pragma once
// SkinLinks: what the skins ask of the shop, which is assembled above them: buying a skin's shop
// item with the shop's own price button. Empty, nothing can be bought (the saved skins are still
// right), and the assembled game says so.
#include "core/links/Link.h"
#include "engine/core/Engine.h"

class ShopItem;
namespace engine {
class GameObject;
}

struct SkinLinks {
  // ShopController.CanBuyItem and BuyShopItem at level 0; a purchase is announced on
  // ShopActions.OnShopItemBought.
  Link<bool(const ShopItem*)> canBuyItem{"SkinLinks.canBuyItem"};
  Link<void(const ShopItem*)> buyShopItem{"SkinLinks.buyShopItem"};
  // UI_ShopItemButton.Setup on a price button made from the shop's buy-button template.
  Link<void(engine::GameObject*, const ShopItem*, bool)> setUpPriceButton{"SkinLinks.setUpPriceButton"};
  // ShopController.skinsPanel: the open skins window (none when it closes), for the tutorials.
  Link<void(engine::GameObject*)> registerSkinsPanel{"SkinLinks.registerSkinsPanel"};

  static SkinLinks& Current() { return engine::Engine::Current().Service<SkinLinks>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(canBuyItem);
    visit(buyShopItem);
    visit(setUpPriceButton);
    visit(registerSkinsPanel);
  }
};
