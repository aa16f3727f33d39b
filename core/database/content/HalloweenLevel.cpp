/*
 * Checks a candy level's data and reports each broken rule through the reader's Fail, with the
 * field at fault. The slots are checked before the candies, since candies refer to slots by order.
 */
#include "core/database/content/HalloweenLevel.h"

#include <string>
#include <vector>

void HalloweenLevel::CheckPlayable(const AssetReader& in) const {
  if (gridSize.x < 1 || gridSize.y < 1) in.Fail("gridSize", "a candy level's board needs at least one tile each way");
  if (bagSlots.empty()) in.Fail("bagSlots", "a candy level needs at least one bag slot");
  const int slots = static_cast<int>(bagSlots.size());
  std::vector<int> candiesOf(static_cast<std::size_t>(slots), 0);
  // Marks the orders already taken. With n slots, orders within 0 to n-1 and no repeats, every
  // order must occur once.
  std::vector<bool> seen(static_cast<std::size_t>(slots), false);
  for (const BagSlot& slot : bagSlots) {
    // The range tests come first so that seen is not indexed out of bounds. Orders 0, 2, 2 in
    // three slots fail at the third.
    if (slot.order < 0 || slot.order >= slots || seen[static_cast<std::size_t>(slot.order)])
      in.Fail("bagSlots", "the slots' orders must be 0 to " + std::to_string(slots - 1) + ", each once (found " +
                              std::to_string(slot.order) + ")");
    seen[static_cast<std::size_t>(slot.order)] = true;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const CandyOnGrid& candy = items[i];
    const std::string which = "items[" + std::to_string(i) + "]";
    if (!candy.itemData) in.Fail(which + ".itemData", "the candy names no candy definition");
    // Positions count from 0, so on a board 2 wide an x of 2 is already outside.
    if (candy.tilePosition.x < 0 || candy.tilePosition.y < 0 || candy.tilePosition.x >= gridSize.x ||
        candy.tilePosition.y >= gridSize.y)
      in.Fail(which + ".tilePosition", "the candy lies outside its " + std::to_string(gridSize.x) + " x " +
                                           std::to_string(gridSize.y) + " board");
    if (candy.slotIndex < 0 || candy.slotIndex >= slots)
      in.Fail(which + ".slotIndex", "the candy names bag slot " + std::to_string(candy.slotIndex) + ", which the level lacks");
    ++candiesOf[static_cast<std::size_t>(candy.slotIndex)];
  }
  // Two slots whose candies all name slot 0 fail here for order 1.
  for (int order = 0; order < slots; ++order)
    if (candiesOf[static_cast<std::size_t>(order)] == 0)
      in.Fail("items", "bag slot " + std::to_string(order) + " has no candy to fill it");
}
