/*
 * Fetches a layout's background through a shared lookup, or gives none while that is unset.
 */
#include "core/database/content/GridLayout.h"

#include "core/database/content/ItemIconSource.h"

namespace Grids {

engine::SpritePtr GridLayout::BackgroundSprite() const {
  const auto& lookup = ItemIconSource::Get().gridBackground;
  return lookup ? lookup() : nullptr;
}

}  // namespace Grids
