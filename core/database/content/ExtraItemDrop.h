#pragma once
// ExtraItemDrop: one entry of an extra-item drop table; the chance is the entry's weight.
#include "core/database/AssetReader.h"

class Item;

class ExtraItemDrop {
 public:
  float dropChance() const { return dropChance_; }
  const ::Item* Item() const { return item_; }

  ExtraItemDrop() = default;
  ExtraItemDrop(const ::Item* item, float chance) : dropChance_(chance), item_(item) {}

  void Read(const AssetReader& in);
  bool operator==(const ExtraItemDrop&) const = default;

 private:
  float dropChance_ = 20.0f;  // 0 to 100
  const ::Item* item_ = nullptr;
};
