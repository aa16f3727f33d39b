#pragma once
// BagLevel: the level of a generator bag.
#include "core/database/AutomizedDataAsset.h"

class BagLevel : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(BagLevel)

  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("_Level", level_);
  }

 private:
  int level_ = 1;  // 1 to 10
};
