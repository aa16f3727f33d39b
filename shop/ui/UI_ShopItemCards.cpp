// The daily-deal and flash-sale cards and the pack card's content rows.
#include "core/ShopActions.h"
#include "core/database/content/ShopItemReward.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ShopSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopController.h"
#include "shop/ShopLinks.h"
#include "engine/core/Log.h"
#include "shop/ui/UI_ShopItemDailyDeal.h"
#include "shop/ui/UI_ShopItemFlashSale.h"
#include "shop/ui/UI_ShopItemPack.h"

namespace {

// Borrowed from the preferences, and null without them or without a record. The purchase effects
// fetch it anew when they run instead of keeping the pointer.
ShopSaveData* Record() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->shopSaveData().get() : nullptr;
}

// Finds the first entry with this id and skips null ones. The entries are pointers, so the
// returned copy refers to the entry in the record and writing through it changes the record. No
// match gives null.
template <class Entries>
auto FindEntry(Entries& entries, const std::string& id) -> typename Entries::value_type {
  for (const auto& entry : entries)
    if (entry && entry->itemId == id) return entry;
  return nullptr;
}

}  // namespace

bool UI_ShopItemDailyDeal::IsRewardedBought() {
  ShopSaveData* shop = Record();
  // Without a record of the deal nothing counts as taken, and the controller's test alone decides.
  if (!shop || !shop->shopDailyDealData || !shopItem) return false;
  auto entry = FindEntry(shop->shopDailyDealData->shopItemsDatas, shopItem->itemID());
  return entry && entry->rewardedBought;
}

void UI_ShopItemDailyDeal::OnButtonPressed() {
  auto* shop = ShopController::Instance();
  if (!shop || !shop->CanBuyItem(shopItem, 0)) return;
  Buy();
}

std::function<void()> UI_ShopItemDailyDeal::PurchaseEffect() {
  // Read while the card still exists; Buy has already made sure that shopItem is set. The returned
  // function uses these copies and nothing of the card.
  const std::string id = shopItem->itemID();
  const bool rewarded = shopItem->shopCost().type() == ShopItemType::RewardedAd;
  return [id, rewarded] {
    // The deal on record when the purchase lands is the one it counts for.
    if (ShopSaveData* shop = Record(); rewarded && shop && shop->shopDailyDealData)
      if (auto entry = FindEntry(shop->shopDailyDealData->shopItemsDatas, id)) {
        // Marked and saved before UpdateShopItems below, so cards redrawn by it find the reward
        // taken through IsRewardedBought and draw their button disabled.
        entry->rewardedBought = true;
        // Instance needs no test here, since Record gives a pointer only when the preferences
        // exist.
        UserPreferences::Instance()->SaveShopData();
      }
    PlayBuySound();
    ShopActions::UpdateShopItems.Invoke();
  };
}

int UI_ShopItemFlashSale::GetBuyCount() {
  ShopSaveData* shop = Record();
  // Without a sale on record nothing counts as bought, so the item's whole limit is left.
  if (!shop || !shop->shopFlashSaleData || !shopItem) return 0;
  return shop->shopFlashSaleData->GetItemBuyCount(shopItem->itemID());
}

void UI_ShopItemFlashSale::Setup(const ShopItem* item) {
  shopItem = item;
  if (!shopItem) return;
  SetupIcons();
  // With a limit of 3 and 1 bought, 2 are left and the text shows 2 and the word. With 3 bought,
  // left is 0: the text is hidden and the sold-out look follows.
  const int left = shopItem->GetLimitedAmount() - GetBuyCount();
  if (amountTextMesh) {
    amountTextMesh->gameObject()->SetActive(left > 0);
    // The count can pass the limit, for instance if the limit is lowered, so the number is held at
    // 0 or above.
    amountTextMesh->SetTextAndOutline(
        engine::Format("{0} {1}", std::max(left, 0), Localization::GetTranslation(localizedAmountText)));
  }
  SetupPromos();
  SetupButton();
  // Must come after SetupButton, which draws the price or ad look and would otherwise cover the
  // sold-out one.
  if (left < 1 && shopItemButton) shopItemButton->SetSoldOut();
}

bool UI_ShopItemFlashSale::IsRewardedBought() {
  ShopSaveData* shop = Record();
  // The mark belongs to the sale on record: an item with no entry there counts as not taken.
  if (!shop || !shop->shopFlashSaleData || !shopItem) return false;
  auto entry = FindEntry(shop->shopFlashSaleData->shopItemsDatas, shopItem->itemID());
  return entry && entry->rewardedBought;
}

void UI_ShopItemFlashSale::OnButtonPressed() {
  auto* shop = ShopController::Instance();
  if (!shop || !shop->CanBuyItem(shopItem, 0)) return;
  // A sold-out item is not bought again, whatever its price.
  if (shopItem->GetLimitedAmount() - GetBuyCount() < 1) return;
  Buy();
}

std::function<void()> UI_ShopItemFlashSale::PurchaseEffect() {
  const std::string id = shopItem->itemID();
  const bool rewarded = shopItem->shopCost().type() == ShopItemType::RewardedAd;
  // Held as a Ref, since a rebuild may remove the picture before the purchase lands; the effect
  // then passes null.
  engine::Ref<engine::RectTransform> icon =
      itemIconImage ? itemIconImage->GetComponent<engine::RectTransform>() : nullptr;
  return [id, rewarded, icon] {
    // Sent for each flash-sale purchase, whatever shouldPlayParticles says, unlike in the base
    // card.
    ShopActions::OnBought.Invoke(icon.get());
    // A sale redrawn while the ad played no longer holds the item: the purchase still pays,
    // but it counts against nothing in the new sale and adds no entry to it.
    ShopSaveData* shop = Record();
    if (shop && shop->shopFlashSaleData && FindEntry(shop->shopFlashSaleData->shopItemsDatas, id)) {
      shop->shopFlashSaleData->ItemBought(id);
      if (rewarded)
        if (auto entry = FindEntry(shop->shopFlashSaleData->shopItemsDatas, id)) {
          entry->rewardedBought = true;
          UserPreferences::Instance()->SaveShopData();
        }
    }
    // Sound and refresh follow even when the sale no longer holds the item, because the purchase
    // itself went through.
    PlayBuySound();
    ShopActions::UpdateShopItems.Invoke();
  };
}

void UI_ShopItemFlashSale::ShowItemInfo() {
  // The cast also gives null for a null item, so a card without an item, or with one that is no
  // ShopItemReward, opens nothing.
  const auto* reward = dynamic_cast<const ShopItemReward*>(shopItem);
  if (!reward || !reward->reward().ItemToGive()) return;
  ShopLinks::Get().showItemInfo(reward->reward().ItemToGive());  // an empty link reports itself
}

void UI_ShopItemPack::Setup(const ShopItem* item) {
  _shopItem = item;
  // A null item is stored, but the row keeps its earlier amount and picture.
  if (!item) return;
  // An amount of 5 shows as "x5".
  if (_amountText) _amountText->SetTextAndOutline(engine::Format("x{0}", item->GetItemAmount()));
  if (_icon) _icon->SetSprite(item->itemIcon());
}
