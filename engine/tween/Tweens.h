#pragma once
// Making tweens: To() for any value with a getter and a setter, and shortcuts for the usual
// targets. Every shortcut ties its tween to the component it animates, so the tween dies with
// it. Tweens start playing in the frame they are made (in the "Tweens" stage).
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

namespace engine::tween {

template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  auto core = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
  TweenManager::Current().Add(core);
  return Tween(core);
}

Sequence NewSequence();

Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
// Images and texts: the alpha of their colour.
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, Color endColor, float duration);
Tween DOFillAmount(Image& image, float endAmount, float duration);

Tween DOMove(Transform& t, Vec3 endWorld, float duration);
Tween DOMoveX(Transform& t, float endX, float duration);
Tween DOMoveY(Transform& t, float endY, float duration);
Tween DOLocalMove(Transform& t, Vec3 endLocal, float duration);
Tween DOScale(Transform& t, float endScale, float duration);  // x and y; z is kept
Tween DOScale(Transform& t, Vec3 endScale, float duration);
// World rotation in degrees.
Tween DORotate(Transform& t, Vec3 endAngles, float duration, RotationMode mode = RotationMode::Fast);
Tween DOLocalRotate(Transform& t, Vec3 endAngles, float duration,
                    RotationMode mode = RotationMode::Fast);
Tween DOAnchorPos(RectTransform& t, Vec2 endPosition, float duration);
Tween DOSizeDelta(RectTransform& t, Vec2 endSize, float duration);

// Stop running tweens by id, by target (a component, or a game object for every component of
// it), or all; each returns how many it stopped.
int Kill(const TweenId& id, bool complete = false);
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);

}  // namespace engine::tween
