/*
 * Starts scale, fade and move tweens from designer settings. Each Play creates the tween with its
 * own target and duration, then passes it through Configure for the shared ease, delay and
 * callback.
 */
#include "core/database/TweenSettings.h"

#include "core/database/TweenSettingsScale.h"
#include "engine/tween/Tweens.h"

namespace {

engine::tween::Tween Configure(engine::tween::Tween tween, const TweenSettings& settings, std::function<void()> done) {
  tween.SetEase(settings.tweenEase).SetDelay(settings.delay);
  // An empty callback is skipped, so callers may pass none.
  if (done) tween.OnComplete(std::move(done));
  return tween;
}

}  // namespace

engine::tween::Tween TweenSettingsScale::Play(engine::Transform& transform, std::function<void()> onComplete) const {
  return Configure(engine::tween::DOScale(transform, scaleAmount, tweenTime), *this, std::move(onComplete));
}

engine::tween::Tween TweenSettingsFade::Play(engine::Graphic& image, std::function<void()> onComplete) const {
  return Configure(engine::tween::DOFade(image, fadeAmount, tweenTime), *this, std::move(onComplete));
}

engine::tween::Tween TweenSettingsMove::Play(engine::Transform& transform, engine::Vec3 pos,
                                             std::function<void()> onComplete) const {
  // With overridePostiton set, the content's targetPosition wins and the caller's pos is ignored.
  return Configure(engine::tween::DOMove(transform, overridePostiton ? targetPosition : pos, tweenTime), *this,
                   std::move(onComplete));
}
