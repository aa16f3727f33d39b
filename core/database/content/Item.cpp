#include "core/database/content/Item.h"

#include "core/database/ContentRecords.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ItemIconSource.h"
#include "core/database/content/World.h"

engine::SpritePtr Item::Icon() const {
  const auto& lookup = ItemIconSource::Get().lookup;
  return lookup ? lookup(ID) : nullptr;
}

void Item::Read(const AssetReader& in) {
  // The world loader files a world's own assets under "0" to "3" beside the item icons.
  if (ID == "0" || ID == "1" || ID == "2" || ID == "3")
    in.Fail("ID", "the IDs \"0\" to \"3\" name a world's own assets and cannot name an item");
  AutomizedDataAsset::Read(in);
  in.Read("iconReference", iconReference);
  in.Read("_Type", type_);
  in.Read("_CurrencyType", currencyType_);
  in.Read("_CurrencyToGive", currencyToGive_);
  in.Read("_UICurrencyCount", uiCurrencyCount_);
  in.Read("_BagCapacity", bagCapacity_);
  in.Read("_BagCooldownTime", bagCooldownTime_);
  in.Read("_Chest_DropCount", chestDropCount_);
  in.Read("_Wand_UseCount", wandUseCount_);
  in.Read("_WandCooldownTime", wandCooldownTime_);
  in.Read("_BombExplosionTime", bombExplosionTime_);
  in.Read("_BombSpawnCooldownTime", bombSpawnCooldownTime_);
  in.Read("_CurrencyItemWithPercent", currencyItemWithPercent_);
  in.Read("_BagLevel", bagLevel_);
  in.Read("_BasicItemCategoryToDrop", basicItemCategoryToDrop_);
  in.Read("_BasicItemCategoryToDropChance", basicItemCategoryToDropChance_);
  in.Read("_RareItemCategoryToDrop", rareItemCategoryToDrop_);
  in.Read("_RareItemCategoryToDropChance", rareItemCategoryToDropChance_);
  in.Read("_RareItemBonusChanceIncrease", rareItemBonusChanceIncrease_);
  in.Read("_RareItemMaxBonusChanceIncrease", rareItemMaxBonusChanceIncrease_);
  in.Read("_SoftCurrencyCategoryToDropChance", softCurrencyCategoryToDropChance_);
  in.Read("_EnergyItemCategoryToDropChance", energyItemCategoryToDropChance_);
  in.Read("_AssociatedWorld", associatedWorld_);
  in.Read("_ItemCategory", itemCategory_);
  in.Read("_UnlockedPrize", unlockedPrize_);
  in.Read("_MergeItem", mergeItem_);
  in.Read("_MergeItemIcon", _MergeItemIcon);
  in.Read("_BasicItemDropCount", basicItemDropCount_);
}
