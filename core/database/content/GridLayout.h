#pragma once
// Grids::GridLayout: what every grid layout has: its size in tiles and the background picture
// the world loader fetches for it. The tiles themselves come with the board.
#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "engine/assets/AssetLoading.h"

namespace Grids {

class GridLayout : public DataAsset {
 public:
  engine::AssetReference BackgroundSpriteReference;

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Read(const AssetReader& in) override {
    in.Read("_Width", width_);
    in.Read("_Height", height_);
    in.Read("BackgroundSpriteReference", BackgroundSpriteReference);
  }

 private:
  int width_ = 3;   // 0 to 20
  int height_ = 3;  // 0 to 20
};

}  // namespace Grids
