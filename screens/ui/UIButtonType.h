#pragma once

namespace UI {

// The role of a HUD button. Only BAGPACK, BACK_TO_MERGING_GRID, NEXT_WORLD and TREASURE_BAG
// change how a button behaves; the others label it.
enum class UIButtonType : int {
  BASIC = 0,
  BAGPACK = 1,
  BUY_SLOT = 2,
  QUEST_LIST = 3,
  INFO_TRASH_BUTTON = 4,
  TOWN_UPGRADES_LIST = 5,
  BACK_TO_MERGING_GRID = 6,
  NEXT_WORLD = 7,
  TREASURE_BAG = 8,
};

}  // namespace UI
