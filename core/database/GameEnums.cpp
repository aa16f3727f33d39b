/*
 * Holds the name tables that ParseEnumName and EnumName search for item types, currencies and
 * tutorials. Each table is a function-local static, built on first use and returned by reference.
 * A new enum value needs a row here as well, or its name will not parse and EnumName returns ""
 * for it.
 */
#include "core/database/GameEnums.h"

const std::vector<std::pair<ItemType, const char*>>& EnumNames<ItemType>::List() {
  static const std::vector<std::pair<ItemType, const char*>> names = {
      {ItemType::BASIC, "BASIC"}, {ItemType::CURRENCY, "CURRENCY"}, {ItemType::BAG, "BAG"},
      {ItemType::CHEST, "CHEST"}, {ItemType::WAND, "WAND"},         {ItemType::BOMB, "BOMB"},
      {ItemType::HALLOWEEN_HAMMER, "HALLOWEEN_HAMMER"},
  };
  return names;
}

const std::vector<std::pair<CurrencyType, const char*>>& EnumNames<CurrencyType>::List() {
  static const std::vector<std::pair<CurrencyType, const char*>> names = {
      {CurrencyType::SOFT, "SOFT"}, {CurrencyType::HARD, "HARD"},
      {CurrencyType::ENERGY, "ENERGY"}, {CurrencyType::STARS, "STARS"},
  };
  return names;
}

// Names are compared character by character, so "BagColdown" must keep this spelling: changing it
// would stop text already stored under that name from matching.
const std::vector<std::pair<TutorialType, const char*>>& EnumNames<TutorialType>::List() {
  static const std::vector<std::pair<TutorialType, const char*>> names = {
      {TutorialType::Merging, "Merging"},       {TutorialType::TownBuild, "TownBuild"},
      {TutorialType::NPC, "NPC"},               {TutorialType::ItemInfo, "ItemInfo"},
      {TutorialType::Backpack, "Backpack"},     {TutorialType::Chest, "Chest"},
      {TutorialType::Shop, "Shop"},             {TutorialType::Collection, "Collection"},
      {TutorialType::BagColdown, "BagColdown"}, {TutorialType::Skins, "Skins"},
      {TutorialType::QuestList, "QuestList"},
  };
  return names;
}
