/*
 * Checks whether a shop item can be bought, takes its price and hands out its contents. Currency
 * prices are settled within BuyShopItem, whereas a rewarded ad finishes later through two
 * callbacks, the claim and the close, which share one flag. Both ways end in OnBuyItem, which
 * announces the purchase and unpacks packs. Only ad purchases store a time stamp, which
 * CanBuyRewarded later compares with the item's cooldown.
 */
#include "shop/ShopController.h"

#include "core/Logger.h"
#include "core/ShopActions.h"
#include "core/database/GameData.h"
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopItemReward.h"
#include "core/database/content/ShopOffer.h"
#include "core/save/UserPreferences.h"
#include "core/time/TimeManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/AdsController.h"
#include "shop/ShopItemGrants.h"

namespace {

Currencies::CurrencyManager* Currencies_() { return Currencies::CurrencyManager::Instance(); }

ShopSaveData* ShopRecord() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->shopSaveData().get() : nullptr;
}

}  // namespace

// Looked up on first use and then kept; a null result is not remembered, so a later call tries
// again.
const ShopOffer* ShopController::shopOffer() {
  if (!_shopOffer)
    if (auto* data = GameData::Instance(); data && data->DatabaseReferences)
      _shopOffer = data->DatabaseReferences->ShopOffer();
  return _shopOffer;
}

bool ShopController::CanBuyItem(const ShopItem* shopItem, int level) {
  if (!shopItem) return false;
  if (shopItem->shopCost().type() == ShopItemType::RewardedAd) return CanBuyRewarded(*shopItem);
  auto* currencies = Currencies_();
  // An empty price list passes the loop, which makes the item free.
  for (const auto& cost : shopItem->shopCost().GetCostList(level))
    if (!currencies || currencies->GetCurrencyCount(cost.currencyType) < cost.amount) return false;
  return true;
}

bool ShopController::CanBuyRewarded(const ShopItem& shopItem) {
  const engine::TimeSpan cooldown = shopItem.shopCost().resetTime().ToTimeSpan();
  if (cooldown.TotalSeconds() > 0) {
    ShopSaveData* record = ShopRecord();
    if (!record || !TimeManager::Instance) return false;
    const auto save = record->GetShopItemSaveData(shopItem.itemID());
    const engine::TimeSpan since = TimeManager::Instance->GetActualTime() - engine::DateTime(save->lastBuyDateTicks);
    // With a cooldown of 4 hours, an item claimed 3 hours ago is refused; at exactly 4 hours it is
    // available again.
    if (since < cooldown) return false;
  }
  auto* ads = AdsController::Instance();
  return ads && ads->rewardIsReady();
}

void ShopController::BuyShopItem(const ShopItem* shopItem, int level) {
  if (!shopItem) return;
  if (shopItem->shopCost().type() == ShopItemType::RewardedAd) {
    auto* ads = AdsController::Instance();
    if (!ads) return;
    // The callbacks may run after this controller is gone, so they hold a Ref and test it before
    // use.
    engine::Ref<ShopController> self = this;
    const std::string id = shopItem->itemID();
    // Subscribes once per ads controller; without this test every ad purchase would add another
    // close handler.
    if (listenedAds_.get() != ads) {
      listenedAds_ = ads;
      closedToken_ = ads->OnRewardedClosed.Add([self] {
        if (self) self->OnRewardedClosed();
      });
    }
    // Shared by the claim callback, the check after the show and the in-flight record, so all
    // three see the same value even after this method has returned.
    auto claimed = std::make_shared<bool>(false);
    ads->ShowRewardedAd([self, id, shopItem, claimed] {
      *claimed = true;
      // The flag is already set at this point, so leaving early still counts as claimed and the
      // close handler does not forget the purchase.
      if (!self || !TimeManager::Instance) return;
      // The grant stamps the item with the current time, so it is passed through the time manager
      // instead of being run directly.
      TimeManager::Instance->DoWithValidTime([self, id, shopItem] {
        if (self) self->GrantRewarded(id, shopItem);
      });
    });
    if (*claimed) return;  // ads are off: granted at once
    if (!ads->rewardedShowing()) {
      // No ad could be shown (none loaded yet): the press bought nothing and is forgotten.
      purchaseWatch_.Forget(id);
      return;
    }
    // Tells OnRewardedClosed which item the ad on screen belongs to.
    rewardedInFlight_ = std::make_unique<RewardedInFlight>(RewardedInFlight{id, claimed});
    return;
  }
  // Every entry is checked before anything is spent: a price the player cannot pay in full
  // takes nothing and grants nothing.
  auto* currencies = Currencies_();
  const auto costs = shopItem->shopCost().GetCostList(level);
  for (const auto& cost : costs)
    if (!currencies || currencies->GetCurrencyCount(cost.currencyType) < cost.amount) {
      Logger::LogError(this, "Cannot buy. Not enough money or currency not in player save");
      return;
    }
  // For a price of 100 of one currency and 5 of another, a player holding only 4 of the second has
  // already left above with the 100 untouched.
  for (const auto& cost : costs) currencies->BuyForCurrency(cost.currencyType, cost.amount, true);
  OnBuyItem(shopItem);
}

void ShopController::OnRewardedClosed() {
  // The claim of a watched ad comes before its close; an ad closed before its end never pays.
  if (!rewardedInFlight_) return;
  // Watched to the end, the flag is true and the purchase stands; closed early, it is still false
  // and the item is dropped from the watch.
  if (!*rewardedInFlight_->claimed) purchaseWatch_.Forget(rewardedInFlight_->itemId);
  rewardedInFlight_.reset();
}

void ShopController::OnDestroy() {
  // Otherwise the handler would stay in the ads controller's event after this object is gone.
  if (listenedAds_) listenedAds_->OnRewardedClosed.Remove(closedToken_);
}

// The item is granted first, so a missing shop record or time manager costs only the cooldown
// stamp, not the reward.
void ShopController::GrantRewarded(const std::string& itemId, const ShopItem* shopItem) {
  OnBuyItem(shopItem);
  ShopSaveData* record = ShopRecord();
  if (!record || !TimeManager::Instance) return;
  record->GetShopItemSaveData(itemId)->lastBuyDateTicks = TimeManager::Instance->GetActualTime().Ticks();
  // Needs no null test, because the record above was obtained through the same instance.
  UserPreferences::Instance()->SaveShopData();
}

void ShopController::OnBuyItem(const ShopItem* shopItem) {
  if (!shopItem) return;
  ShopActions::OnShopItemBought.Invoke(shopItem->itemID());
  if (const auto* pack = dynamic_cast<const ShopItemPack*>(shopItem)) {
    // Each item in a pack goes through the full purchase step: a pack of two plain items raises
    // the bought event three times, first for the pack. A pack must not contain itself, directly
    // or through another pack, or this never ends.
    for (const ShopItem* item : pack->items()) OnBuyItem(item);
  } else if (const auto* reward = dynamic_cast<const ShopItemReward*>(shopItem)) {
    ShopItemGrants::Grant(reward->reward());
  }
}
