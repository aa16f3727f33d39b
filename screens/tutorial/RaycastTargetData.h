#pragma once
// RaycastTargetData: an image a tutorial stopped from taking touches, with what to give back.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct RaycastTargetData {
  engine::Ref<engine::Image> image;
  bool defaultRaycastState = true;
  bool defaultButtonState = false;
  engine::Ref<engine::Button> button;
};
