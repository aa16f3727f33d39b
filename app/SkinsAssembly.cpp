/*
 * Registers the skin templates and bonus popups, then connects the skins to the shop and the
 * screens through callbacks. The shop is looked up when a callback runs, so it need not exist at
 * registration.
 */
#include "app/SkinsAssembly.h"

#include "core/database/content/ShopItem.h"
#include "engine/core/GameObject.h"
#include "progression/skins/SkinLinks.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "progression/skins/builders/BonusSkinPopups.h"
#include "progression/skins/builders/SkinsWindow.h"
#include "screens/ui/ScreenSeams.h"
#include "shop/ShopController.h"
#include "shop/ui/UI_ShopItemButton.h"

namespace app {

void RegisterSkins(engine::Engine& eng) {
  Skins::Builders::RegisterSkinTemplates(eng);
  Skins::Builders::RegisterBonusSkinPopups(eng);
  SkinLinks& links = SkinLinks::Current();
  links.canBuyItem = [](const ShopItem* item) {
    ShopController* shop = ShopController::Instance();
    // A null item or a missing shop reads as not buyable; the purchase below passes the same
    // second argument, 0, as this check.
    return item && shop && shop->CanBuyItem(item, 0);
  };
  links.buyShopItem = [](const ShopItem* item) {
    if (ShopController* shop = ShopController::Instance(); item && shop) shop->BuyShopItem(item, 0);
  };
  links.setUpPriceButton = [](engine::GameObject* button, const ShopItem* item, bool canBuy) {
    auto* look = button ? button->GetComponent<UI_ShopItemButton>() : nullptr;
    if (!look) return;
    // A skin the shop does not sell (the default one) has no price to show.
    button->SetActive(item != nullptr);
    // With no item the button is only hidden and keeps its earlier look.
    if (item) look->Setup(canBuy, item);
  };
  links.registerSkinsPanel = [](engine::GameObject* window) {
    // Without a shop the window is not remembered for later, so the shop must exist before this is
    // called.
    if (ShopController* shop = ShopController::Instance()) shop->skinsPanel = window;
  };
  UI::ScreenSeams::Get().initSkins = [](engine::GameObject* window) {
    if (auto* panel = window ? window->GetComponent<UI_SkinsPanel>() : nullptr) panel->Init();
  };
}

}  // namespace app
