/*
 * Finds shop records by item ID with linear scans that skip null entries; whatever adds or changes
 * a record also asks UserPreferences to save the shop data straight away.
 */
#include "core/save/records/ShopSaveData.h"

#include "core/save/UserPreferences.h"

namespace {
// Without a UserPreferences instance nothing is written and the change stays in memory only.
void SaveShop() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveShopData();
}
}  // namespace

std::shared_ptr<ShopItemSaveData> ShopSaveData::GetShopItemSaveData(const std::string& itemId) {
  for (const auto& record : shopItemSaveDatas)
    if (record && record->shopItemId == itemId) return record;
  auto record = std::make_shared<ShopItemSaveData>(itemId);
  shopItemSaveDatas.push_back(record);
  SaveShop();
  return record;
}

void ShopFlashSaleData::ItemBought(const std::string& itemId) {
  bool found = false;
  for (const auto& entry : shopItemsDatas)
    if (entry && entry->itemId == itemId) {
      ++entry->itemBuyCount;
      found = true;
      break;
    }
  // A first purchase starts at 1, so the next one finds this entry and raises it to 2.
  if (!found) shopItemsDatas.push_back(std::make_shared<ShopFlashItemData>(itemId, 1));
  SaveShop();
}

int ShopFlashSaleData::GetItemBuyCount(const std::string& itemId) const {
  for (const auto& entry : shopItemsDatas)
    if (entry && entry->itemId == itemId) return entry->itemBuyCount;
  return 0;
}
