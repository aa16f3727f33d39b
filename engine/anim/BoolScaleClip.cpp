/*
 * Eases the scale toward 1 or 0 in unscaled time, then lays a sine pulse over x and y.
 */
#include "engine/anim/BoolScaleClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void BoolScaleClip::LateUpdate() {
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  const bool on = animator->GetBool(parameter);
  const float dt = Time::unscaledDeltaTime();
  const float target = on ? 1.0f : 0.0f;
  // The cap keeps a long frame from overshooting: 12 * 0.1 gives 1.2, which counts as 1.
  scale_ += (target - scale_) * std::min(1.0f, speed * dt);
  if (!on && scale_ < 0.01f) scale_ = 0;
  phase_ = on ? phase_ + dt * 5.0f : 0;
  const float s = scale_ * (1 + breathe * std::sin(phase_));
  transform()->SetLocalScale({s, s, 1});
}

}  // namespace engine
