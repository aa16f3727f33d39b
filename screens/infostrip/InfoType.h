#pragma once
// UI::Info::InfoType: what the information strip under the grid is showing; one panel each.
#include <cstdint>

namespace UI::Info {

enum class InfoType : std::int32_t {
  LEVEL_MINIMUM_THREE_ITEM = 0,
  LEVEL_BELOW_THREE = 1,
  FULLY_MERGED_ITEM = 2,
  ITEM_GENERATOR_INFO = 3,
  ITEM_GENERATOR_ON_COOLDOWN = 4,
  ITEM_TYPE_CURRENCY = 5,
  DUPLICATE_COOLDOWN = 6,
  NO_ITEM_SELECTED = 7,
  CHEST = 8,
  ITEM_HALF_LOCKED = 9,
  BOMB = 10,
  FULL_WAND = 11,
  TREASURE_BAG = 12,
};

}  // namespace UI::Info
