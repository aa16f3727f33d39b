#pragma once
// What the player gets, as content describes it: quests, levels, shop items, the daily-quest bonus
// and the level pass embed one; the daily-quest file keeps one. A reward has no behaviour: each
// owner pays the kinds it knows.
#include <string>
#include <vector>

#include "core/save/records/CurrencyType.h"
#include "core/save/records/RewardType.h"

class Currency;
class DailyQuestData;
class Item;
class NPCSkins;
class Quest;

namespace Rewards {

class Reward {
 public:
  Reward() = default;
  // A quest's reward keeps the quest that pays it, a shop element's the element (by its ID); a
  // daily quest's keeps neither.
  explicit Reward(const ::Quest* quest) : _Quest(quest) {}
  explicit Reward(std::string shopElement) : _ShopElement(std::move(shopElement)) {}
  explicit Reward(const DailyQuestData*) {}

  RewardType Type() const { return _Type; }
  const Item* ItemToGive() const { return _ItemToGive; }
  int CountOfItemsOnBuy() const { return _CountOfItemsOnBuy; }
  int itemLimitAmount() const { return _itemLimitAmount; }
  void itemLimitAmount(int value) { _itemLimitAmount = value; }
  int ExperienceValue() const { return _ExperienceValue; }
  const ::Currency* Currency() const { return _Currency; }
  int CurrencyValue() const { return _CurrencyValue; }
  const ::Quest* Quest() const { return _Quest; }
  CurrencyType ChestCurrencyType() const { return _ChestCurrencyType; }
  const std::vector<const Item*>& ItemsToDropFromChest() const { return _ItemsToDropFromChest; }
  int MaxEnergyValue() const { return _MaxEnergyValue; }
  const NPCSkins* Skin() const { return _skin; }
  const std::string& ShopElement() const { return _ShopElement; }

  template <class V>
  void Fields(V& v) {
    v("_Type", _Type);
    v("_ItemToGive", _ItemToGive);
    v("_CountOfItemsOnBuy", _CountOfItemsOnBuy);
    v("_itemLimitAmount", _itemLimitAmount);
    v("_ExperienceValue", _ExperienceValue);
    v("_Currency", _Currency);
    v("_CurrencyValue", _CurrencyValue);
    v("_Quest", _Quest);
    v("_ChestCurrencyType", _ChestCurrencyType);
    v("_ItemsToDropFromChest", _ItemsToDropFromChest);
    v("_MaxEnergyValue", _MaxEnergyValue);
    v("_skin", _skin);
    v("_ShopElement", _ShopElement);
  }

  // Content and the reward owners fill these in place.
  RewardType _Type = RewardType::ITEM;
  const Item* _ItemToGive = nullptr;
  int _CountOfItemsOnBuy = 1;
  int _itemLimitAmount = 5;
  int _ExperienceValue = 0;
  const ::Currency* _Currency = nullptr;
  int _CurrencyValue = 0;
  const ::Quest* _Quest = nullptr;  // the quest that owns the reward
  CurrencyType _ChestCurrencyType = CurrencyType::SOFT;
  std::vector<const Item*> _ItemsToDropFromChest;
  int _MaxEnergyValue = 0;
  const NPCSkins* _skin = nullptr;
  std::string _ShopElement;  // ShopElement ID (its container is not reachable from the configuration root yet): the owner
};

}  // namespace Rewards
