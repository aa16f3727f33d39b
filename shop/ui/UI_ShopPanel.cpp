/*
 * Ties the window to two shop events while it is enabled: one reruns Generate, the other moves the
 * particles to the given rectangle and plays them. ShowShop activates the content before it
 * generates the sections.
 */
#include "shop/ui/UI_ShopPanel.h"

#include "core/ShopActions.h"
#include "shop/ShopController.h"

namespace Shop {

void UI_ShopPanel::OnEnable() {
  if (auto* shop = ShopController::Instance()) shop->shopPanel = gameObject();
  ShopActions::UpdateShopItems.Add(this, &UI_ShopPanel::Generate);
  ShopActions::OnBought.Add(this, &UI_ShopPanel::PlayParticles);
}

// Removes exactly the two handlers OnEnable added, so a disabled window neither rebuilds nor
// plays.
void UI_ShopPanel::OnDisable() {
  ShopActions::UpdateShopItems.Remove(this, &UI_ShopPanel::Generate);
  ShopActions::OnBought.Remove(this, &UI_ShopPanel::PlayParticles);
}

void UI_ShopPanel::ShowShop() {
  if (shopParent) shopParent->SetActive(true);
  Generate();
}

void UI_ShopPanel::Generate() {
  if (shopSectionsGenerator)
    if (auto* shop = ShopController::Instance()) shopSectionsGenerator->Generate(shop->shopOffer());
}

void UI_ShopPanel::Close() {
  if (playCloseAnimation)
    playCloseAnimation();
  else
    gameObject()->SetActive(false);
}

void UI_ShopPanel::PlayParticles(engine::RectTransform* rect) {
  if (!buyShopItemParticles || !rect) return;
  buyShopItemParticles->transform()->SetPosition(rect->position());
  buyShopItemParticles->Play();
}

}  // namespace Shop
