#pragma once
// CurrencyItemWithPercent: one entry of a chest's drop table. The chances are weights relative
// to each other, not per cents: a table need not add up to 100.
#include "core/database/AssetReader.h"

class Item;

class CurrencyItemWithPercent {
 public:
  CurrencyItemWithPercent() = default;
  CurrencyItemWithPercent(const ::Item* item, float chance) : item_(item), dropChance_(chance) {}

  const ::Item* Item() const { return item_; }
  float DropChance() const { return dropChance_; }

  void Read(const AssetReader& in);

 private:
  const ::Item* item_ = nullptr;
  float dropChance_ = 0.0f;  // 0 to 100
};
