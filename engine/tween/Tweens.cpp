/*
 * Builds ready-made tweens for engine components. Each DO function wraps a getter and a setter
 * around a pointer to the component and passes them to Targeted, which makes the tween through To
 * and ties it to that component. The tie matters for lifetime: the lambdas hold a plain pointer,
 * and the core stops calling them once the target is lost. Rotation tweens add a rule for the
 * change, and the Kill functions forward to the manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

namespace {

template <class T>
Tween Targeted(Component& target, std::function<T()> getter, std::function<void(T)> setter, T end,
               float duration) {
  return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(&target);
}

// Brings an angle difference into -180..180: 350 becomes -10 and -270 becomes 90. Exactly 180 and
// -180 stay as they are, so a half turn keeps its direction.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// The change a rotation plays from `start` to `end` under `mode`.
Vec3 RotationChange(Vec3 start, Vec3 end, RotationMode mode) {
  switch (mode) {
    case RotationMode::Fast:
      // From 350 to 10 the raw difference is -340, which wraps to 20; FastBeyond360 plays the
      // whole -340.
      return {WrapDegrees(end.x - start.x), WrapDegrees(end.y - start.y),
              WrapDegrees(end.z - start.z)};
    case RotationMode::FastBeyond360: return end - start;
    case RotationMode::WorldAxisAdd:
    // The end angles are themselves the change: a start of 30 and an end of 90 finish at 120.
    case RotationMode::LocalAxisAdd: return end;
  }
  return end - start;
}

}  // namespace

Sequence NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  // Registered while still empty, so it must be filled before its first step: with a length of 0
  // and no delay it would complete there.
  TweenManager::Current().Add(core);
  return Sequence(core);
}

Tween DOFade(CanvasGroup& g, float endAlpha, float duration) {
  CanvasGroup* p = &g;
  return Targeted<float>(g, [p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha,
                         duration);
}

Tween DOFade(Graphic& g, float endAlpha, float duration) {
  Graphic* p = &g;
  return Targeted<float>(
      g, [p] { return p->color().a; },
      [p](float a) {
        // The colour is read again at each write, so this tween replaces the alpha and keeps red,
        // green and blue as another tween may have set them.
        Color c = p->color();
        c.a = a;
        p->SetColor(c);
      },
      endAlpha, duration);
}

Tween DOColor(Graphic& g, Color endColor, float duration) {
  Graphic* p = &g;
  return Targeted<Color>(g, [p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, endColor,
                         duration);
}

Tween DOFillAmount(Image& image, float endAmount, float duration) {
  Image* p = &image;
  return Targeted<float>(image, [p] { return p->fillAmount(); },
                         [p](float f) { p->SetFillAmount(f); }, Clamp01(endAmount), duration);
}

Tween DOMove(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Targeted<Vec3>(t, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, end,
                        duration);
}

Tween DOMoveX(Transform& t, float endX, float duration) {
  Transform* p = &t;
  return Targeted<float>(
      t, [p] { return p->position().x; },
      [p](float x) {
        // Reading the position afresh leaves y and z as others set them, so DOMoveX and DOMoveY
        // can run together on one transform.
        Vec3 v = p->position();
        v.x = x;
        p->SetPosition(v);
      },
      endX, duration);
}

Tween DOMoveY(Transform& t, float endY, float duration) {
  Transform* p = &t;
  return Targeted<float>(
      t, [p] { return p->position().y; },
      [p](float y) {
        Vec3 v = p->position();
        v.y = y;
        p->SetPosition(v);
      },
      endY, duration);
}

Tween DOLocalMove(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Targeted<Vec3>(t, [p] { return p->localPosition(); },
                        [p](Vec3 v) { p->SetLocalPosition(v); }, end, duration);
}

Tween DOScale(Transform& t, float endScale, float duration) {
  Transform* p = &t;
  // Tweened as Vec2 to leave z out: the setter passes on the z it finds.
  return Targeted<Vec2>(
      t, [p] { return p->localScale().xy(); },
      [p](Vec2 s) { p->SetLocalScale({s.x, s.y, p->localScale().z}); }, Vec2{endScale, endScale},
      duration);
}

Tween DOScale(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Targeted<Vec3>(t, [p] { return p->localScale(); }, [p](Vec3 s) { p->SetLocalScale(s); },
                        end, duration);
}

Tween DORotate(Transform& t, Vec3 end, float duration, RotationMode mode) {
  Transform* p = &t;
  Tween tw = Targeted<Vec3>(t, [p] { return p->eulerAngles(); },
                            [p](Vec3 e) { p->SetEulerAngles(e); }, end, duration);
  // The cast relies on To<Vec3> creating a Tweener<Vec3>. The rule must be in place before the
  // tween starts, as Startup consults it then; a relative tween bypasses it and plays the end
  // angles as the change.
  static_cast<Tweener<Vec3>&>(*tw.core())
      .SetChangeRule([mode](Vec3 s, Vec3 e) { return RotationChange(s, e, mode); });
  return tw;
}

Tween DOLocalRotate(Transform& t, Vec3 end, float duration, RotationMode mode) {
  Transform* p = &t;
  Tween tw = Targeted<Vec3>(t, [p] { return p->localEulerAngles(); },
                            [p](Vec3 e) { p->SetLocalEulerAngles(e); }, end, duration);
  static_cast<Tweener<Vec3>&>(*tw.core())
      .SetChangeRule([mode](Vec3 s, Vec3 e) { return RotationChange(s, e, mode); });
  return tw;
}

Tween DOAnchorPos(RectTransform& t, Vec2 end, float duration) {
  RectTransform* p = &t;
  return Targeted<Vec2>(t, [p] { return p->anchoredPosition(); },
                        [p](Vec2 v) { p->SetAnchoredPosition(v); }, end, duration);
}

Tween DOSizeDelta(RectTransform& t, Vec2 end, float duration) {
  RectTransform* p = &t;
  return Targeted<Vec2>(t, [p] { return p->sizeDelta(); }, [p](Vec2 v) { p->SetSizeDelta(v); },
                        end, duration);
}

int Kill(const TweenId& id, bool complete) { return TweenManager::Current().Kill(id, complete); }
int Kill(const Object* target, bool complete) {
  return TweenManager::Current().Kill(target, complete);
}
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

}  // namespace engine::tween
