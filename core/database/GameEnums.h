#pragma once
// The game-wide enumerations that content names: item kinds, currencies and tutorials. Content
// may write them by name ("CHEST") or number.
#include "core/database/EnumNames.h"

enum class ItemType : int { BASIC = 0, CURRENCY = 1, BAG = 2, CHEST = 3, WAND = 4, BOMB = 5, HALLOWEEN_HAMMER = 6 };

enum class CurrencyType : int { SOFT = 0, HARD = 1, ENERGY = 2, STARS = 3 };

enum class TutorialType : int {
  Merging = 0, TownBuild = 1, NPC = 2, ItemInfo = 3, Backpack = 4, Chest = 5,
  Shop = 6, Collection = 7, BagColdown = 8, Skins = 9, QuestList = 10,
};

template <>
struct EnumNames<ItemType> {
  static const std::vector<std::pair<ItemType, const char*>>& List();
};
template <>
struct EnumNames<CurrencyType> {
  static const std::vector<std::pair<CurrencyType, const char*>>& List();
};
template <>
struct EnumNames<TutorialType> {
  static const std::vector<std::pair<TutorialType, const char*>>& List();
};
