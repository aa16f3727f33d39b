#pragma once
// AnimationExtensions: a routine that moves a transform in a straight line at a steady speed.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace AnimationExtensions {

// Moves `transform` from where it is to `target` at `speed` units a second, in local or world
// space, and ends exactly on the target. Stops early if the transform is destroyed. Start it on
// a component: component->StartRoutine(MoveTo(...)).
engine::Routine MoveTo(engine::Ref<engine::Transform> transform, engine::Vec3 target, float speed, bool isLocal);

}  // namespace AnimationExtensions
