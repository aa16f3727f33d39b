/*
 * Stores the item a picture stands for and passes it to the callback on a press, reading it at
 * that moment, so a later Setup needs no new subscription.
 */
#include "screens/iteminfo/InfoItemButtons.h"

#include "engine/core/GameObject.h"
#include "screens/collection/ItemIconLoad.h"

namespace ItemInfo {

// Call it once per button: a second call replaces the callback but adds another press handler.
void InfoItemButton::Init(ItemCallback callback) {
  onClicked = std::move(callback);
  if (!button) return;
  engine::Ref<InfoItemButton> self(this);
  button->onClick.Add([self] {
    if (self && self->onClicked && self->item) self->onClicked(self->item);
  });
}

void InfoItemButton::ShowIcon(engine::Image* image) {
  if (image) image->SetSprite(Collection::ItemIconLoad::IconNow(item));
}

void UIItemInfoGenerator::Setup(const ::Item* bag) {
  item = bag;
  ShowIcon(generatorImage.get());
}

void UIItemSlot::Setup(const ::Item* shown) {
  item = shown;
  gameObject()->SetActive(true);
  ShowIcon(itemImage.get());
}

}  // namespace ItemInfo
