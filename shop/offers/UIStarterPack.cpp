/*
 * Runs the starter-pack popup from opening to purchase or closing. Awake waits for network time,
 * then gets the pack's record and fills the button, rows and countdown, which Update refreshes
 * from then on. A press subscribes to purchase announcements and starts the purchase; the matching
 * announcement marks the pack as bought. Close may hand over to the out-of-energy popup before
 * destroying this one.
 */
#include "shop/offers/UIStarterPack.h"

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/ShopActions.h"
#include "core/database/content/ShopItemPack.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/TimeManager.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/core/GameObject.h"
#include "shop/ShopController.h"
#include "shop/offers/StarterPackRecord.h"

float UIStarterPack::packRemainingTime() const {
  if (!shopItemPack) return 0;
  // Until the record is found or created, the full window counts as left, so elapasedTime gives 0.
  if (!shopPackSaveData) return static_cast<float>(shopItemPack->timeData().TimeInSeconds());
  return static_cast<float>(Shop::StarterPack::RemainingSeconds(*shopItemPack, *shopPackSaveData));
}

float UIStarterPack::elapasedTime() const {
  return shopItemPack ? static_cast<float>(shopItemPack->timeData().TimeInSeconds()) - packRemainingTime() : 0;
}

void UIStarterPack::Awake() {
  if (!shopItemPack) {
    Logger::LogError(this, "The starter-pack popup has no pack to offer");
    return;
  }
  if (!TimeManager::Instance) return;
  // Two steps, in this order, once network time is valid: the record, then the view.
  engine::Ref<UIStarterPack> self = this;
  // The callback may run after the popup was destroyed, so it checks the reference before touching
  // it.
  TimeManager::Instance->DoWithValidTime([self] {
    if (self) self->FindOrCreateRecord();
  });
  TimeManager::Instance->DoWithValidTime([self] {
    if (self) self->SetupView();
  });
}

void UIStarterPack::Start() { ShowEvents.Invoke(); }

void UIStarterPack::FindOrCreateRecord() {
  shopPackSaveData = Shop::StarterPack::FindRecord(*shopItemPack);
  if (!shopPackSaveData) shopPackSaveData = Shop::StarterPack::CreateRecord(*shopItemPack);
}

void UIStarterPack::SetupView() {
  auto* shop = ShopController::Instance();
  if (button) button->Setup(shop && shop->CanBuyItem(shopItemPack, 0), shopItemPack);
  const auto& items = shopItemPack->items();
  // The rows are fixed in the popup: with 3 rows and 5 items, only the first 3 items are shown and
  // the warning is logged.
  if (starterPackItems.size() < items.size())
    Logger::LogWarning(this, "The starter-pack popup shows " + std::to_string(starterPackItems.size()) + " of the pack's " +
                                 std::to_string(items.size()) + " items");
  for (std::size_t i = 0; i < items.size() && i < starterPackItems.size(); ++i)
    if (starterPackItems[i]) starterPackItems[i]->Setup(items[i]);
  if (timeText) timeText->SetText(ExtensionMethods::GetFormatedTime(std::max(0.0f, packRemainingTime())));
  setUp_ = true;
}

void UIStarterPack::Update() {
  // Before SetupView has run, or while network time is not valid, the countdown text stays as it
  // is.
  if (!setUp_ || !TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  const float remaining = packRemainingTime();
  // At zero the text is no longer updated, and the popup stays open until it is closed.
  if (remaining > 0 && timeText) timeText->SetText(ExtensionMethods::GetFormatedTime(remaining));
}

void UIStarterPack::OnButtonClicked() {
  auto* shop = ShopController::Instance();
  if (!shop || !shopItemPack || !shop->CanBuyItem(shopItemPack, 0)) return;
  // Subscribes before buying so that an announcement made during the call is heard. A second press
  // keeps the existing token and does not handle one purchase twice.
  if (token_ == 0)
    token_ = ShopActions::OnShopItemBought.Add(this, [this](std::string id) { OnShopItemBought(id); });
  shop->BuyShopItem(shopItemPack, 0);
}

void UIStarterPack::OnShopItemBought(const std::string& shopItemId) {
  // Announcements arrive for other shop items too; those leave the subscription in place.
  if (!shopItemPack || shopItemId != shopItemPack->itemID()) return;
  ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  HideEvents.Invoke();
  auto* prefs = UserPreferences::Instance();
  // Set before OnStarterPackBought is raised, so listeners that read the player data already see
  // the pack as bought; the file is written after they ran.
  if (prefs) prefs->playerData()->_starterPackBought = true;
  GameAction::OnStarterPackBought.Invoke();
  if (prefs) prefs->SavePlayerData();
}

void UIStarterPack::Close() {
  auto* prefs = UserPreferences::Instance();
  // Tests for equality, not for at least: with a threshold of 3 and a count of 3, the count
  // becomes 4 before OnNoEnergy is raised, so closing the popup again later does not trigger the
  // handover.
  if (prefs && LoadedTuning().energyPanelShownCountToShowStarterPack() == prefs->playerData()->_energyPanelShownCount) {
    // This popup came instead of the out-of-energy one; that one follows now (and writes the count).
    prefs->playerData()->_energyPanelShownCount += 1;
    GameAction::OnNoEnergy.Invoke();
  }
  engine::Object::Destroy(gameObject());
}

void UIStarterPack::OnDestroy() {
  // The subscribed lambda holds a bare this, so a purchase still pending when the popup goes must
  // not call back into it.
  if (token_ != 0) ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
}
