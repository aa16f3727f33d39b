/*
 * Shows one slot in a single call; parts that are not assigned are skipped, and the sprite is set
 * even while the image is hidden.
 */
#include "screens/collection/CategoryPartSlot.h"

namespace Collection {

void CategoryPartSlot::Setup(engine::SpritePtr icon, bool isUnlocked, bool isSelected) {
  if (questionMark) questionMark->SetActive(!isUnlocked);
  if (frame) frame->SetActive(isSelected);
  if (itemImage) {
    itemImage->gameObject()->SetActive(isUnlocked);
    itemImage->SetSprite(std::move(icon));
  }
}

}  // namespace Collection
