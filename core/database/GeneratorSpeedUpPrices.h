#pragma once
// GeneratorSpeedUpPrices: what finishing a generator bag's cooldown costs, by bag level; the
// price shrinks with the cooldown left.
#include <utility>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

class BagLevel;
class Item;

class BagLevelPrice {
 public:
  const ::BagLevel* BagLevel() const { return bagLevel_; }
  int SpeedUpPrice() const { return speedUpPrice_; }

  BagLevelPrice() = default;
  BagLevelPrice(const ::BagLevel* level, int price) : bagLevel_(level), speedUpPrice_(price) {}
  void Read(const AssetReader& in);

 private:
  const ::BagLevel* bagLevel_ = nullptr;
  int speedUpPrice_ = 1;
};

class GeneratorSpeedUpPrices : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(GeneratorSpeedUpPrices)

  std::vector<BagLevelPrice> _BagLevelPrices;

  // For the bag item of a generator slot and the slot's cooldown ratio (remaining over whole):
  // (true, the row's price times the ratio rounded up) for the first row of the bag's level,
  // else (false, 100).
  std::pair<bool, int> GetSpeedUpPrice(const Item* bagItem, float cooldownTimeRatio) const;

  void Read(const AssetReader& in) override { in.Read("_BagLevelPrices", _BagLevelPrices); }
};
