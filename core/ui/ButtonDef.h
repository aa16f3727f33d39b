#pragma once
// ButtonDef: the three looks of a button as a data asset. Kept for content that names it; the
// game's buttons take their looks from their templates.
#include "core/database/DataAsset.h"
#include "engine/assets/Sprite.h"

class ButtonDef : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(ButtonDef)

  enum class ButtonType : int { IMAGE = 0, LOCALIZED_IMAGE = 1, TEXT = 2 };

  engine::SpritePtr image;
  engine::SpritePtr pressedImage;
  engine::SpritePtr disabledImage;
};
