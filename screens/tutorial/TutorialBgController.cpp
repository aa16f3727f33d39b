/*
 * Fades the veil up and down and manages the holes in it. Each direction stops the other's fade
 * first, so two tweens do not pull at the same image.
 */
#include "screens/tutorial/TutorialBgController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

void TutorialBgController::Show() {
  if (fadeDown.IsActive()) fadeDown.Kill();
  if (!_bgImage) return;
  fadeUp = engine::tween::DOFade(*_bgImage, _bgFadeUp.fadeAmount, _bgFadeUp.tweenTime).SetEase(_bgFadeUp.tweenEase);
}

void TutorialBgController::Hide(bool destroy) {
  if (fadeUp.IsActive()) fadeUp.Kill();
  if (!_bgImage) {
    // With no image there is no fade to wait for, so the object goes at once.
    if (destroy) engine::Object::Destroy(gameObject());
    return;
  }
  fadeDown =
      engine::tween::DOFade(*_bgImage, _bgFadeDown.fadeAmount, _bgFadeDown.tweenTime).SetEase(_bgFadeDown.tweenEase);
  if (destroy) {
    // The object may be destroyed before the fade ends, so the callback holds a Ref.
    engine::Ref<engine::GameObject> self = gameObject();
    fadeDown.OnComplete([self] {
      if (self) engine::Object::Destroy(self.get());
    });
  }
}

void TutorialBgController::CreateHole(engine::Vec3 pos, float holeScale) {
  Show();
  if (!_holeParent || _holeImageTemplate.empty()) return;
  engine::GameObject* hole = engine::Instantiate(_holeImageTemplate, pos, _holeParent.get());
  // Starts flat so the hole grows to holeScale.
  hole->transform()->SetLocalScale({0, 0, 1});
  engine::tween::DOScale(*hole->transform(), holeScale, _holeScale.tweenTime).SetEase(_holeScale.tweenEase);
  currentHoles.push_back(hole->GetComponent<engine::Image>());
}

// Keeps the veil object for later holes; those already destroyed are skipped.
void TutorialBgController::ClearHoles() {
  Hide(false);
  for (auto& hole : currentHoles)
    if (hole) engine::Object::Destroy(hole->gameObject());
  currentHoles.clear();
}
