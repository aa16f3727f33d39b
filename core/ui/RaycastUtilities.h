#pragma once
// Interface raycasts at a screen point, for input that must not fall through a panel.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace RaycastUtilities {

// The project's layer named "UI", which every interface object is on.
inline constexpr int UILayer = 5;

// The top-most interface object under the point (valid for this frame), or none; none as well
// while there is no event system.
engine::GameObject* Raycast(engine::Vec2 screenPos);
// Whether that object is on the "UI" layer; false when nothing is hit.
bool PointerIsOverUI(engine::Vec2 screenPos);

}  // namespace RaycastUtilities
