/*
 * Moves a transform by blending between a fixed start and the target over a duration worked out
 * beforehand, one step a frame.
 */
#include "core/ui/AnimationExtensions.h"

#include "engine/core/Time.h"

namespace AnimationExtensions {

namespace {
engine::Vec3 Where(engine::Transform& t, bool isLocal) { return isLocal ? t.localPosition() : t.position(); }
void Put(engine::Transform& t, engine::Vec3 p, bool isLocal) {
  if (isLocal) {
    t.SetLocalPosition(p);
  } else {
    t.SetPosition(p);
  }
}
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float fraction) {
  return from + (to - from) * engine::Clamp01(fraction);
}
}  // namespace

engine::Routine MoveTo(engine::Ref<engine::Transform> transform, engine::Vec3 target, float speed, bool isLocal) {
  engine::Transform* t = transform.get();
  if (!t) co_return;
  const engine::Vec3 start = Where(*t, isLocal);
  // 10 units at speed 5 take 2 s, so 0.5 s in the fraction is 0.25. The speed must be above zero.
  const float wholeTime = engine::Vec3::Distance(start, target) / speed;
  float elapsed = 0;
  while (wholeTime > elapsed) {
    elapsed += engine::Time::deltaTime();
    // The transform can be destroyed while the routine waits, so the pointer is fetched again
    // after every wait.
    t = transform.get();
    if (!t) co_return;
    Put(*t, MoveTowards(start, target, elapsed / wholeTime), isLocal);
    co_await engine::NextFrame();
  }
  // Also covers a start equal to the target, where the loop never runs.
  if ((t = transform.get())) Put(*t, target, isLocal);
}

}  // namespace AnimationExtensions
