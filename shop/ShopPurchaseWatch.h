#pragma once
// ShopPurchaseWatch: what a buy widget does once its purchase is announced, kept apart from the
// widget. A rewarded-ad purchase is announced seconds after the press, and by then the shop window
// may have rebuilt the card that was pressed; the watch outlives cards, so the purchase's
// bookkeeping (a deal's rewarded flag, a flash sale's buy count) and its effects happen exactly
// once per announcement. One pending effect per item id: a second press while the first purchase
// is still in flight adds nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class ShopPurchaseWatch {
 public:
  ShopPurchaseWatch();
  ~ShopPurchaseWatch();
  ShopPurchaseWatch(const ShopPurchaseWatch&) = delete;
  ShopPurchaseWatch& operator=(const ShopPurchaseWatch&) = delete;

  // False when an effect for the item is already waiting.
  bool Watch(const std::string& itemId, std::function<void()> effect);
  bool IsWaiting(const std::string& itemId) const;
  // For a widget whose earlier ad may have ended without its reward (nothing announced): the
  // latest press owns the purchase, so the effect replaces any waiting for the item.
  void TakeOver(const std::string& itemId, std::function<void()> effect);
  // Drops what waits for the item: its purchase ended without being announced (an ad closed
  // early or never shown), and the item may be pressed again at once.
  void Forget(const std::string& itemId);

 private:
  void OnShopItemBought(std::string itemId);
  struct Pending {
    std::string itemId;
    std::function<void()> effect;
  };
  std::vector<Pending> pending_;
  engine::EventToken token_{};
};
