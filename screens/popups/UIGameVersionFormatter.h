#pragma once
// UIGameVersionFormatter: the version label - "v" and the game's version.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace UI {

class UIGameVersionFormatter : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Text> _textComponent;
};

}  // namespace UI
