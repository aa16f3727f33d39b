/*
 * Implements the reward and pack items: a reward item derives its amount and picture from the
 * reward it holds, while a pack translates its name on every call.
 */
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopItemReward.h"

#include "core/database/AssetReader.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/RewardTypeNames.h"
#include "core/localization/Localization.h"

// Read here, beside the reward kinds' names, so a shop reward reads "_Type" as every other
// reward of the content does.
void ShopItemReward::Read(const AssetReader& in) {
  ShopItem::Read(in);
  in.Read("_reward", _reward);
}

int ShopItemReward::GetItemAmount() const {
  // Each kind keeps its amount in a different reward field; kinds without one here, such as SKIN,
  // give -1.
  switch (_reward.Type()) {
    case Rewards::RewardType::ITEM:
    case Rewards::RewardType::CHEST: return _reward.CountOfItemsOnBuy();
    case Rewards::RewardType::EXPERIENCE: return _reward.ExperienceValue();
    case Rewards::RewardType::CURRENCY: return _reward.CurrencyValue();
    case Rewards::RewardType::MAX_ENERGY: return _reward.MaxEnergyValue();
    default: return -1;
  }
}

// Called by itemIcon() only while the icon is empty, so a picture set in content wins. Other
// kinds, or a null currency or item, leave it empty and the next call tries again.
void ShopItemReward::GetItemIcon() const {
  if (_reward.Type() == Rewards::RewardType::CURRENCY && _reward.Currency()) _itemIcon = _reward.Currency()->Icon;
  if (_reward.Type() == Rewards::RewardType::ITEM && _reward.ItemToGive()) _itemIcon = _reward.ItemToGive()->Icon();
}

std::string ShopItemPack::GetItemName() const { return Localization::GetTranslation(_itemLocalizedName); }
