#pragma once
// OutlineText: a label drawn twice, a front text over a back text that outlines it. The scene
// builder fills both; the component only notes that it exists.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class OutlineText : public engine::Component {
 public:
  engine::Ref<engine::Text> Front;
  engine::Ref<engine::Text> Back;

  void Awake() override;
};
