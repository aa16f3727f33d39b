#pragma once
// TreasureBagSettings: whether the treasure bag is in the game, the world it first shows in and
// what each tier of a basic or a rare drop chain is worth to it.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/content/World.h"

namespace _Scripts::Game::TreasureBag {

// Points one tier of item is worth.
struct TreasureBagTierValue {
  int _Tier = 0;
  int _Value = 0;

  int Tier() const { return _Tier; }
  void Tier(int value) { _Tier = value; }
  int Value() const { return _Value; }
  void Value(int value) { _Value = value; }

  void Read(const AssetReader& in) {
    in.Read("_Tier", _Tier);
    in.Read("_Value", _Value);
  }
};

}  // namespace _Scripts::Game::TreasureBag

class TreasureBagSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(TreasureBagSettings)
  using TierValue = _Scripts::Game::TreasureBag::TreasureBagTierValue;

  bool _IsEnabled = true;
  const Worlds::World* _ShowFromWorld = nullptr;
  std::vector<TierValue> _BasicTierValues;
  std::vector<TierValue> _RareTierValues;

  bool IsEnabled() const { return _IsEnabled; }
  void IsEnabled(bool value) { _IsEnabled = value; }
  const Worlds::World* ShowFromWorld() const { return _ShowFromWorld; }
  void ShowFromWorld(const Worlds::World* value) { _ShowFromWorld = value; }
  const std::vector<TierValue>& BasicTierValues() const { return _BasicTierValues; }
  void BasicTierValues(std::vector<TierValue> value) { _BasicTierValues = std::move(value); }
  const std::vector<TierValue>& RareTierValues() const { return _RareTierValues; }
  void RareTierValues(std::vector<TierValue> value) { _RareTierValues = std::move(value); }

  void Read(const AssetReader& in) override {
    in.Read("_IsEnabled", _IsEnabled);
    in.Read("_ShowFromWorld", _ShowFromWorld);
    in.Read("_BasicTierValues", _BasicTierValues);
    in.Read("_RareTierValues", _RareTierValues);
  }
};
