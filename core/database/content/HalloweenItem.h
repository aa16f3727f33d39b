#pragma once
// HalloweenItem: a candy of the seasonal candy-grid game - how many tiles it covers, its picture
// on the board and in flight, and the pictures of its bag slot while empty and once filled.
#include "core/Vector2Int.h"
#include "core/database/AutomizedDataAsset.h"
#include "engine/assets/Sprite.h"

class HalloweenItem : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(HalloweenItem)

  Vector2Int size{1, 1};  // tiles wide and high
  engine::SpritePtr image;
  engine::SpritePtr lockedSlotImage;
  engine::SpritePtr unlockedSlotImage;

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("size", size);
    in.Read("image", image);
    in.Read("lockedSlotImage", lockedSlotImage);
    in.Read("unlockedSlotImage", unlockedSlotImage);
  }
};
