/*
 * Carries the item, picture and bomb flag of one falling object and runs the tween that shrinks it
 * on a level change. The scale captured on waking is what ResetLook restores, so a shrunk object
 * can be used again.
 */
#include "minigames/balloon/BalloonMiniGameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game::MiniGame::Balloon {

void BalloonMiniGameItem::Awake() { templateScale_ = transform()->localScale(); }

void BalloonMiniGameItem::AssignItem(const Item* item, const engine::SpritePtr& sprite, bool isBomb) {
  item_ = item;
  isBomb_ = isBomb;
  if (image) image->SetSprite(sprite);
}

void BalloonMiniGameItem::OnLevelChanged(std::function<void()> onComplete) {
  // A second level change replaces the running shrink, so two tweens never drive the scale
  // together.
  _levelChangedTween.Kill();
  const auto& anim = _onLevelChangedScaleAnimation;
  _levelChangedTween = engine::tween::DOScale(*transform(), anim.scaleAmount, anim.tweenTime)
                           .SetEase(anim.tweenEase)
                           .SetDelay(anim.delay)
                           .SetTarget(this)
                           .OnComplete([done = std::move(onComplete)] {
                             if (done) done();
                           });
}

void BalloonMiniGameItem::ShowHide(bool isShow) {
  for (auto& picture : images)
    if (picture) picture->SetEnabled(isShow);
}

void BalloonMiniGameItem::ResetLook() {
  // The tween goes first, or its next step would overwrite the restored scale.
  _levelChangedTween.Kill();
  transform()->SetLocalScale(templateScale_);
  ShowHide(true);
}

}  // namespace Game::MiniGame::Balloon
