#pragma once
// ImageScroller: turns its object endlessly about the screen's axis (a rotating sunburst).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ImageScroller : public engine::Component {
 public:
  float _xSpeed = 0;  // degrees per second
  float _ySpeed = 0;
  engine::Ref<engine::Image> _image;

  void Start() override;
  void Update() override;
};
