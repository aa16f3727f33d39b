/*
 * Shows one place in the bag as empty or filled. SetSlotData stores the level's data and lays the
 * slot out; SetCandyState later switches between that data's two pictures, so it needs the data
 * first. A landing candy calls UnlockCandy, which reports to the screen.
 */
#include "minigames/candy/BagSlot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/candy/HalloweenMinigame.h"

namespace Game::MiniGame::Halloween {

void BagSlot::Awake() {
  image = GetComponent<engine::Image>();
  _rectTransform = GetComponent<engine::RectTransform>();
}

void BagSlot::SetSlotData(const HalloweenLevel::BagSlot& data) {
  // Fetched here as well, so the slot can be set up before Awake has run.
  if (!image) image = GetComponent<engine::Image>();
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  slotData = data;
  if (image) {
    image->SetSprite(data.lockedSlotImage);
    image->SetNativeSize();
  }
  if (_rectTransform) {
    _rectTransform->SetLocalPosition(data.position);
    _rectTransform->SetLocalEulerAngles({0, 0, data.rotationAngle});
  }
}

void BagSlot::SetCandyState(bool filled) {
  candyInSlot = filled;
  if (image) image->SetSprite(filled ? slotData.unlockedSlotImage : slotData.lockedSlotImage);
}

void BagSlot::UnlockCandy(const HalloweenItem*) {
  if (!_bagParticles.empty() && engine::Engine::Current().templates.Has(_bagParticles)) {
    if (engine::GameObject* particles = engine::Instantiate(_bagParticles, nullptr)) {
      // Made without a parent and moved to the slot first; joining the slot's parent then keeps
      // that place and draws the particles just above the slot.
      particles->transform()->SetPosition(transform()->position());
      if (engine::Transform* parent = transform()->parent()) {
        particles->transform()->SetParent(parent, true);
        particles->transform()->SetSiblingIndex(transform()->GetSiblingIndex() + 1);
      }
    }
  }
  SetCandyState(true);
  // Comes last, so the screen finds this slot already filled.
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get()) screen->OnCandyUnlocked();
}

}  // namespace Game::MiniGame::Halloween
