#pragma once
// Game::Debugging::DebuggingContainer: switches that make quests and dailies quick to test and
// let the candy game run without hammers. All off in shipped content.
#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

namespace Game::Debugging {

class DebuggingContainer : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(DebuggingContainer)

  bool FastQuests() const { return fastQuests_; }
  void SetFastQuests(bool value) { fastQuests_ = value; }
  bool FastDailies() const { return fastDailies_; }
  void SetFastDailies(bool value) { fastDailies_ = value; }
  bool HalloweenDoesNotUseCurrency() const { return halloweenDoesNotUseCurrency_; }
  void SetHalloweenDoesNotUseCurrency(bool value) { halloweenDoesNotUseCurrency_ = value; }

  void Read(const AssetReader& in) override {
    in.Read("FastQuests", fastQuests_);
    in.Read("FastDailies", fastDailies_);
    in.Read("HalloweenDoesNotUseCurrency", halloweenDoesNotUseCurrency_);
  }

 private:
  bool fastQuests_ = false;
  bool fastDailies_ = false;
  bool halloweenDoesNotUseCurrency_ = false;
};

}  // namespace Game::Debugging
