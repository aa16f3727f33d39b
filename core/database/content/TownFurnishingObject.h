#pragma once
// TownFurnishingObject: one piece of town furniture bought with stars, and the pieces offered
// once it is bought (one level down; the town save looks ids up there too).
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "engine/assets/AssetLoading.h"
#include "engine/assets/Sprite.h"

class WorldTownFurnishing;

class TownFurnishingObject : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(TownFurnishingObject)

  engine::SpritePtr _Miniature;
  int _StarsCountToObtain = 1;
  int _ExperienceForObtain = 5;
  // The piece's scene object as the designers authored it; the town finds its pieces itself.
  engine::AssetReference _TemplateRefference;
  const ::WorldTownFurnishing* _WorldTownFurnishing = nullptr;
  std::vector<const TownFurnishingObject*> townFurnishingObjectsToUnlockAfterBuy;

  const engine::SpritePtr& Miniature() const { return _Miniature; }
  int StarsCountToObtain() const { return _StarsCountToObtain; }
  int ExperienceForObtain() const { return _ExperienceForObtain; }
  // The owning set (a member function may not share the class name in C++).
  const ::WorldTownFurnishing* worldTownFurnishing() const { return _WorldTownFurnishing; }

  void Read(const AssetReader& in) override;
};
