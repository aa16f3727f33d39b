/*
 * Finds, creates and measures the pack's record in the shop save. The remaining time is not stored
 * but worked out from the saved stamp and the pack's length on each call, so it carries on across
 * sessions.
 */
#include "shop/offers/StarterPackRecord.h"

#include "core/database/content/ShopItemPack.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"

namespace Shop::StarterPack {

std::shared_ptr<ShopPackSaveData> FindRecord(const ShopItemPack& pack) {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return nullptr;
  for (const auto& record : prefs->shopSaveData()->shopPackSaveDatas)
    if (record && record->packID == pack.itemID()) return record;
  return nullptr;
}

// Does not look for an existing record, so callers try FindRecord first. A duplicate would be
// ignored, since FindRecord returns the earliest one.
std::shared_ptr<ShopPackSaveData> CreateRecord(const ShopItemPack& pack) {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return nullptr;
  auto record = std::make_shared<ShopPackSaveData>();
  record->packID = pack.itemID();
  const engine::DateTime now = TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
  record->packGenerationDate = DateTimeHelper::DateTimeToText(now);
  prefs->shopSaveData()->shopPackSaveDatas.push_back(record);
  prefs->SaveShopData();
  return record;
}

// A window of 86400 s stamped 3600 s ago leaves 82800; stamped 90000 s ago it gives -3600. Callers
// clamp the value for display.
double RemainingSeconds(const ShopItemPack& pack, const ShopPackSaveData& record) {
  const double elapsed = record.packGenerationDate.empty()
                             ? 0.0
                             : TimeManager::ElapsedTime(DateTimeHelper::DateTimeParse(record.packGenerationDate)).TotalSeconds();
  return static_cast<double>(pack.timeData().TimeInSeconds()) - elapsed;
}

}  // namespace Shop::StarterPack
