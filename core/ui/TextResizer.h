#pragma once
// TextResizer: keeps its rectangle the size its label asks for, every frame, so a badge or a
// bubble grows with its text.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TextResizer : public engine::Component {
 public:
  engine::Ref<engine::Text> _text;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
