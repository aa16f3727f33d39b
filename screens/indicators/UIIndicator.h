#pragma once
// UI::UIIndicator: a small button at the screen's edge with a character's face, standing for a
// coin bubble that is ready but scrolled out of sight. A tap asks the town to scroll to it.
#include "core/database/AudioType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI {

class UIIndicator : public engine::Component {
 public:
  engine::Ref<engine::Image> animalIcon;
  AudioType clickIndicatorSound = AudioType::Klikniecie_indykatora;
  engine::Ref<engine::RectTransform> bubbleTransform;

  // Stands for `bubble`, with `icon` as its face.
  void Initialize(const engine::SpritePtr& icon, engine::RectTransform* bubble);
  void Show();
  void Hide();
  // The indicator's tap: the town scrolls to the bubble.
  void OnClick();
};

}  // namespace UI
