/*
 * Draws a shop card from its item and carries a press through to the purchase. Setup fills the
 * pictures, amount and badges, then the button, whose state comes from canBuy, which derived cards
 * influence through IsRewardedBought. Rewarded-ad items also listen for a loaded ad and redraw
 * their button when it comes. A press registers the follow-up with the purchase watch and only
 * then asks the controller to buy.
 */
#include "shop/ui/UI_ShopItem.h"

#include "core/ShopActions.h"
#include "core/save/UserPreferences.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/content/ShopItem.h"
#include "core/save/records/ShopSaveData.h"
#include "core/ui/RectTransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "shop/AdsController.h"
#include "shop/ShopController.h"

bool UI_ShopItem::canBuy() {
  // Tested first, so a reward already taken is refused whatever the controller would say.
  if (IsRewardedBought()) return false;
  auto* shop = ShopController::Instance();
  return shop && shop->CanBuyItem(shopItem, 0);
}

void UI_ShopItem::SetupIcons() {
  if (!shopItem) return;
  if (itemBGImage && shopItem->itemBg()) itemBGImage->SetSprite(shopItem->itemBg());
  if (itemIconImage && shopItem->itemIcon()) itemIconImage->SetSprite(shopItem->itemIcon());
}

void UI_ShopItem::Setup(const ShopItem* item) {
  shopItem = item;
  // A null item is stored, but the card keeps its earlier look.
  if (!shopItem) return;
  SetupIcons();
  if (amountTextMesh) amountTextMesh->SetTextAndOutline(std::to_string(shopItem->GetItemAmount()));
  SetupPromos();
  SetupButton();
}

void UI_ShopItem::SetupPromos() {
  if (!shopItem) return;
  const ShopCost& cost = shopItem->shopCost();
  // The sale text is written only inside this block, so a card without a sale image shows no
  // percentage either.
  if (saleImage) {
    saleImage->gameObject()->SetActive(cost.isSale());
    if (cost.isSale()) {
      if (cost.saleIcon()) {
        saleImage->SetSprite(cost.saleIcon());
        saleImage->SetNativeSize();
      }
      if (cost.overrideSaleIconPos())
        if (auto* rect = saleImage->GetComponent<engine::RectTransform>())
          RectTransformExtension::SetAnchor(*rect, cost.saleIconAnchor(), static_cast<int>(cost.saleIconPosition().x),
                                            static_cast<int>(cost.saleIconPosition().y));
      // A sign of "-" and a percent of 30 give "-30%".
      if (saleTextMesh) saleTextMesh->SetTextAndOutline(engine::Format("{0}{1}%", cost.salePercentSign(), cost.salePercent()));
    }
  }
  if (bestValueImage) bestValueImage->gameObject()->SetActive(cost.isBestValue());
}

void UI_ShopItem::SetupButton() {
  if (!shopItemButton || !shopItem) return;
  shopItemButton->Setup(canBuy(), shopItem);
  if (shopItem->shopCost().type() != ShopItemType::RewardedAd) return;
  if (auto* prefs = UserPreferences::Instance()) shopItemSaveData = prefs->shopSaveData()->GetShopItemSaveData(shopItem->itemID());
  auto* ads = AdsController::Instance();
  if (!ads) return;
  // Setup can run again on the same card; the flag keeps it to one subscription, which the single
  // Remove in OnDestroy then undoes.
  if (!subscripted) {
    ads->OnRewardReady.Add(this, &UI_ShopItem::RewardedAdReady);
    subscripted = true;
  }
  rewardedIsReady = ads->rewardIsReady();
  if (!rewardedIsReady) {
    // Setup above may have drawn the button as usable. Without a loaded ad the look is cleared and
    // the rewarded text drawn again as disabled, until RewardedAdReady redraws it.
    shopItemButton->ResetButton();
    shopItemButton->SetRewardedText(false);
  }
}

void UI_ShopItem::RewardedAdReady() {
  // The subscription outlives a later Setup with another item, so the type is tested again before
  // the button is touched.
  if (!shopItem || shopItem->shopCost().type() != ShopItemType::RewardedAd || !shopItemButton) return;
  rewardedIsReady = true;
  // A loaded ad is not enough by itself: canBuy still decides, so a reward already taken stays
  // disabled.
  shopItemButton->Setup(canBuy(), shopItem);
}

void UI_ShopItem::OnDestroy() {
  if (subscripted)
    if (auto* ads = AdsController::Instance()) ads->OnRewardReady.Remove(this, &UI_ShopItem::RewardedAdReady);
  // Cleared even when the controller is already gone and there was nothing to remove from.
  subscripted = false;
}

void UI_ShopItem::PlayBuySound() {
  auto* audio = AudioController::instance();
  auto* data = GameData::Instance();
  if (audio && data && data->DatabaseReferences && data->DatabaseReferences->DataContainer())
    audio->UseSound(data->DatabaseReferences->DataContainer()->buyButtonClickedSound());
}

std::function<void()> UI_ShopItem::PurchaseEffect() {
  // Copied out of the card, because the returned function must not touch its members. The icon is
  // a Ref, so it can be passed on as null if the picture has been destroyed meanwhile.
  const bool particles = shouldPlayParticles;
  engine::Ref<engine::RectTransform> icon =
      itemIconImage ? itemIconImage->GetComponent<engine::RectTransform>() : nullptr;
  return [particles, icon] {
    // Comes before UpdateShopItems, which may rebuild the shop and take the icon away.
    if (particles) ShopActions::OnBought.Invoke(icon.get());
    ShopActions::UpdateShopItems.Invoke();
    PlayBuySound();
  };
}

void UI_ShopItem::Buy() {
  auto* shop = ShopController::Instance();
  if (!shop || !shopItem) return;
  // The watch is set before buying, so a purchase that completes within BuyShopItem is already
  // being watched.
  if (!shop->purchaseWatch().Watch(shopItem->itemID(), PurchaseEffect())) return;
  shop->BuyShopItem(shopItem, 0);
}

void UI_ShopItem::OnButtonPressed() {
  // Asked again at the press, since the button shows only what was true when it was last drawn.
  if (!canBuy()) return;
  Buy();
}
