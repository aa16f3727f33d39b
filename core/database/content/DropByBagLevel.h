#pragma once
// DropByBagLevel: how heavily a chain entry weighs when a bag of one level drops from its chain.
// A weight of 0 means bags of that level never drop the item.
#include "core/database/AssetReader.h"
#include "engine/core/Math.h"

class BagLevel;

class DropByBagLevel {
 public:
  DropByBagLevel() = default;
  DropByBagLevel(const ::BagLevel* level, float chance) : bagLevel_(level), dropChance_(chance) {}

  const ::BagLevel* BagLevel() const { return bagLevel_; }
  void BagLevel(const ::BagLevel* level) { bagLevel_ = level; }
  float DropChance() const { return dropChance_; }

  // Editor display only.
  engine::Color ColorOfDropChance{1, 1, 1, 1};

  void Read(const AssetReader& in);

 private:
  const ::BagLevel* bagLevel_ = nullptr;
  float dropChance_ = 0.0f;  // 0 to 100
};
