/*
 * Finds the price row for a bag's level by comparing BagLevel pointers, not level numbers, then
 * scales that price by the cooldown left.
 */
#include "core/database/GeneratorSpeedUpPrices.h"

#include <cmath>

#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"

void BagLevelPrice::Read(const AssetReader& in) {
  in.Read("_BagLevel", bagLevel_);
  in.Read("_SpeedUpPrice", speedUpPrice_);
}

std::pair<bool, int> GeneratorSpeedUpPrices::GetSpeedUpPrice(const Item* bagItem, float cooldownTimeRatio) const {
  const ::BagLevel* level = bagItem ? bagItem->BagLevel() : nullptr;
  // With a price of 10 and a ratio of 0.25, the product 2.5 rounds up to 3; a ratio of 0 costs 0.
  for (const BagLevelPrice& row : _BagLevelPrices)
    if (row.BagLevel() == level)
      return {true, static_cast<int>(std::ceil(cooldownTimeRatio * static_cast<float>(row.SpeedUpPrice())))};
  return {false, 100};
}
