/*
 * Turns a pack and its saved slot into a card that counts down to the next offer. Setup waits for
 * valid time, binds the pack and the slot, fills the card and sets setUp_ last, which lets Update
 * start. Update redraws the time left and, at zero, hands over to the section generator. The slot
 * is shared with the save record, so the purchase effect marks the very record the rebuild reads.
 */
#include "shop/ui/UI_ShopPack.h"

#include "core/ShopActions.h"
#include "core/database/content/ShopItemPack.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/TimeManager.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/core/Templates.h"
#include "shop/ShopSections.h"
#include "shop/ui/ShopSectionGenerator.h"
#include "shop/ui/UI_ShopItemPack.h"

// A missing pack or slot gives 0, the same as a finished countdown, so Update then asks the
// generator for a new card.
float UI_ShopPack::packRemainingTime() const {
  if (!sectionPackData || !shopPackSaveData) return 0;
  return static_cast<float>(
      Shop::RemainingSeconds(shopPackSaveData->packGenerationDate, sectionPackData->timeData().TimeInSeconds()));
}

float UI_ShopPack::elapasedTime() const {
  return sectionPackData ? sectionPackData->timeData().TimeInSeconds() - packRemainingTime() : 0;
}

void UI_ShopPack::Setup(const ShopItemPack* pack, ShopSectionGenerator* generator) {
  if (!TimeManager::Instance || !pack) return;
  // The callback may run after the card is gone, so it holds a Ref and tests it first.
  engine::Ref<UI_ShopPack> self = this;
  engine::Ref<ShopSectionGenerator> gen = generator;
  TimeManager::Instance->DoWithValidTime([self, pack, gen] {
    if (!self) return;
    UI_ShopPack& card = *self.get();
    card.shopItem = pack;
    card.sectionPackData = pack;
    card.shopSectionGenerator = gen;
    // Cleared first, so a pack without a saved slot does not keep the slot of an earlier Setup.
    card.shopPackSaveData = nullptr;
    if (auto* prefs = UserPreferences::Instance())
      for (const auto& slot : prefs->shopSaveData()->shopPackSaveDatas)
        if (slot && slot->packID == pack->itemID()) {
          card.shopPackSaveData = slot;
          break;
        }
    card.SetupIcons();
    if (card._outlinedSectionName) card._outlinedSectionName->SetTextAndOutline(pack->GetItemName());
    if (card._timeText) card._timeText->SetText(ExtensionMethods::GetFormatedTime(card.packRemainingTime()));
    if (card._itemsParent && engine::Engine::Current().templates.Has(card._itemPackTemplate))
      for (const ShopItem* item : pack->items())
        if (auto* go = engine::Instantiate(card._itemPackTemplate, card._itemsParent.get()))
          if (auto* row = go->GetComponent<UI_ShopItemPack>()) row->Setup(item);
    card.SetupPromos();
    card.SetupButton();
    card.setUp_ = true;
  });
}

void UI_ShopPack::Update() {
  if (!setUp_ || !TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  const float remaining = packRemainingTime();
  if (remaining > 0) {
    if (_timeText) _timeText->SetText(ExtensionMethods::GetFormatedTime(remaining));
  } else if (shopSectionGenerator) {
    setUp_ = false;  // the regenerated card takes over
    shopSectionGenerator->Regenerate();
  }
}

void UI_ShopPack::OnButtonPressed() {
  if (!canBuy()) return;
  Buy();
}

std::function<void()> UI_ShopPack::PurchaseEffect() {
  // Held weakly: the effect does not keep the slot alive, and if it is gone the rebuild and the
  // sound still follow.
  std::weak_ptr<ShopPackSaveData> slot = shopPackSaveData;
  return [slot] {
    // Not written here: the rebuild finds the pack bought, offers the next one and writes.
    if (auto s = slot.lock()) s->isBought = true;
    ShopActions::UpdateShopItems.Invoke();
    PlayBuySound();
  };
}
