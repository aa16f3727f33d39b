#pragma once
// Town::CurrencyIcon: the pictures a coin bubble uses for one currency - its icon, its big icon,
// the bubble's fill picture and the glyph sheet of the counts (glyph 0 is the currency's icon).
#include "core/database/GameEnums.h"
#include "engine/assets/Sprite.h"

namespace Town {

struct CurrencyIcon {
  CurrencyType _Type = CurrencyType::SOFT;
  engine::SpritePtr _Icon;
  engine::SpritePtr _BigIcon;
  engine::SpritePtr _FillSprite;
  engine::SpritePtr _textIconSprite;

  CurrencyType Type() const { return _Type; }
  const engine::SpritePtr& Icon() const { return _Icon; }
  const engine::SpritePtr& BigIcon() const { return _BigIcon; }
  const engine::SpritePtr& FillSprite() const { return _FillSprite; }
  const engine::SpritePtr& textIconSprite() const { return _textIconSprite; }
};

}  // namespace Town
