#pragma once
// ShopController: the one entry of every purchase of a shop item - whether it can be bought now,
// and buying it for game currency or for a watched rewarded ad. A purchase announces the item on
// ShopActions.OnShopItemBought and then grants it, so a buy widget hears its own purchase before
// the reward lands. The controller keeps no purchase state: prices come from the assets,
// balances from the player record, ad cooldowns from the shop record.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "shop/ShopPurchaseWatch.h"

class AdsController;
class ShopItem;
class ShopOffer;

class ShopController : public Singleton<ShopController> {
 public:
  // For a Resources price: every cost entry is covered. For a rewarded-ad price: the item's
  // cooldown is over and a rewarded ad is ready.
  bool CanBuyItem(const ShopItem* shopItem, int level);
  // Spends the price and grants the item, or plays a rewarded ad and grants it once watched
  // (and network time is valid). A price some balance does not cover spends and grants
  // nothing.
  void BuyShopItem(const ShopItem* shopItem, int level);
  // Announces the item, then grants what it stands for; a pack does so for each item it holds.
  // Checks and spends nothing.
  static void OnBuyItem(const ShopItem* shopItem);

  void OnDestroy() override;

  const ShopOffer* shopOffer();
  // Effects of buy widgets waiting for their purchases (see ShopPurchaseWatch).
  ShopPurchaseWatch& purchaseWatch() { return purchaseWatch_; }
  // The open shop and skins windows, for the tutorials.
  engine::Ref<engine::GameObject> shopPanel;
  engine::Ref<engine::GameObject> skinsPanel;

 private:
  bool CanBuyRewarded(const ShopItem& shopItem);
  void GrantRewarded(const std::string& itemId, const ShopItem* shopItem);
  // A rewarded ad closed: an item whose ad paid nothing may be pressed again.
  void OnRewardedClosed();
  const ShopOffer* _shopOffer = nullptr;
  ShopPurchaseWatch purchaseWatch_;
  // The item whose rewarded ad is on screen, and whether the ad has paid for it.
  struct RewardedInFlight {
    std::string itemId;
    std::shared_ptr<bool> claimed;
  };
  std::unique_ptr<RewardedInFlight> rewardedInFlight_;
  engine::Ref<AdsController> listenedAds_;
  engine::EventToken closedToken_{};
};
