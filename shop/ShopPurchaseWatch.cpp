/*
 * Holds effects keyed by item id and runs one when ShopActions announces that id. The subscription
 * lasts from constructor to destructor, because its handler captures this object. Watch and
 * TakeOver both keep at most one entry per id, so the handler can stop at the first match.
 */
#include "shop/ShopPurchaseWatch.h"

#include "core/ShopActions.h"

ShopPurchaseWatch::ShopPurchaseWatch() {
  token_ = ShopActions::OnShopItemBought.Add([this](std::string id) { OnShopItemBought(std::move(id)); });
}

ShopPurchaseWatch::~ShopPurchaseWatch() { ShopActions::OnShopItemBought.Remove(token_); }

bool ShopPurchaseWatch::Watch(const std::string& itemId, std::function<void()> effect) {
  if (IsWaiting(itemId)) return false;
  pending_.push_back({itemId, std::move(effect)});
  return true;
}

void ShopPurchaseWatch::TakeOver(const std::string& itemId, std::function<void()> effect) {
  for (auto& p : pending_)
    if (p.itemId == itemId) {
      p.effect = std::move(effect);
      return;
    }
  pending_.push_back({itemId, std::move(effect)});
}

bool ShopPurchaseWatch::IsWaiting(const std::string& itemId) const {
  for (const auto& p : pending_)
    if (p.itemId == itemId) return true;
  return false;
}

void ShopPurchaseWatch::Forget(const std::string& itemId) {
  std::erase_if(pending_, [&](const Pending& p) { return p.itemId == itemId; });
}

void ShopPurchaseWatch::OnShopItemBought(std::string itemId) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->itemId != itemId) continue;
    // The effect leaves the list before it runs, so it may call Watch for the same id or change
    // the list without disturbing this loop.
    auto effect = std::move(it->effect);
    pending_.erase(it);
    if (effect) effect();
    return;
  }
}
