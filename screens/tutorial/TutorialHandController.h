#pragma once
// TutorialHandController: the pointing hand. Its rectangle is what the animations move and
// scale; the picture under it can be mirrored to point from another side.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class TutorialHandController : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Image> _handImage;

  engine::RectTransform* rectTransform() const { return _rectTransform.get(); }
  void FlipX();
  void FlipY();
};
