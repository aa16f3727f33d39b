#pragma once
// HalloweenLevel: a level of the candy-grid game - the board's size, the candies hidden on it
// (each with the bag slot it flies to) and the bag's slots, and the main character shown while it
// is played.
#include <vector>

#include "core/Vector2Int.h"
#include "core/database/AutomizedDataAsset.h"
#include "core/database/content/HalloweenItem.h"
#include "core/database/content/NPC.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

class HalloweenLevel : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(HalloweenLevel)

  struct CandyOnGrid {
    int slotIndex = 0;        // the `order` of the candy's bag slot
    Vector2Int tilePosition;  // its top-left tile
    const HalloweenItem* itemData = nullptr;

    void Read(const AssetReader& in) {
      in.Read("slotIndex", slotIndex);
      in.Read("tilePosition", tilePosition);
      in.Read("itemData", itemData);
    }
  };

  struct BagSlot {
    int order = 0;              // 0..n-1: also the slot's sibling order and its index in the record
    engine::Vec3 position{};    // local position inside the bag
    float rotationAngle = 0;    // degrees about the screen axis
    engine::Vec2 imageSize{};   // the slot's size on a newly built level
    engine::SpritePtr lockedSlotImage;
    engine::SpritePtr unlockedSlotImage;

    void Read(const AssetReader& in) {
      in.Read("order", order);
      in.Read("position", position);
      in.Read("rotationAngle", rotationAngle);
      if (in.Has("imageSize")) {
        engine::Vec3 size{};
        in.Read("imageSize", size);
        imageSize = {size.x, size.y};
      }
      in.Read("lockedSlotImage", lockedSlotImage);
      in.Read("unlockedSlotImage", unlockedSlotImage);
    }
  };

  int level = 0;  // not used by the game
  Vector2Int gridSize{1, 1};
  std::vector<BagSlot> bagSlots;
  std::vector<CandyOnGrid> items;
  const NPC* npcToShow = nullptr;
  int totalCandyTiles = 0;  // not used by the game

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("level", level);
    in.Read("gridSize", gridSize);
    in.Read("bagSlots", bagSlots);
    in.Read("items", items);
    in.Read("npcToShow", npcToShow);
    in.Read("totalCandyTiles", totalCandyTiles);
  }
};
