/*
 * Keeps the countdown text of a starter pack current. The pack's record is looked up at start and,
 * while it is still missing, again on each update once network time is valid. Both time getters
 * rest on that record and the pack's own window length.
 */
#include "shop/offers/UIStarterPackButton.h"

#include "core/database/content/ShopItemPack.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/TimeManager.h"
#include "core/utility/ExtensionMethods.h"
#include "shop/offers/StarterPackRecord.h"

// Without a pack or a record this gives 0, which Update treats like a window that has ended.
float UIStarterPackButton::packRemainingTime() const {
  if (!shopItemPack || !shopPackSaveData) return 0;
  return static_cast<float>(Shop::StarterPack::RemainingSeconds(*shopItemPack, *shopPackSaveData));
}

float UIStarterPackButton::elapasedTime() const {
  // The window's length less what is left: 3600 seconds with 900 left gives 2700.
  return shopItemPack && shopPackSaveData ? static_cast<float>(shopItemPack->timeData().TimeInSeconds()) - packRemainingTime()
                                          : 0;
}

void UIStarterPackButton::Start() {
  if (shopItemPack) shopPackSaveData = Shop::StarterPack::FindRecord(*shopItemPack);
}

void UIStarterPackButton::Update() {
  if (!shopItemPack || !TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  // Switched on before the popup made the record (network time came late): the text waits for it.
  if (!shopPackSaveData) shopPackSaveData = Shop::StarterPack::FindRecord(*shopItemPack);
  if (!shopPackSaveData) return;
  const float remaining = packRemainingTime();
  // Once nothing is left the text is no longer written, so it keeps the last time shown.
  if (remaining > 0 && timeText) timeText->SetText(ExtensionMethods::GetFormatedTime(remaining));
}
