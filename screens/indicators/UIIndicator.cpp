/*
 * Gives an edge button its face and its bubble, switches it on and off, and on a tap announces the
 * bubble through GameAction, then plays the click sound if an audio controller exists.
 */
#include "screens/indicators/UIIndicator.h"

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "engine/core/GameObject.h"

namespace UI {

void UIIndicator::Initialize(const engine::SpritePtr& icon, engine::RectTransform* bubble) {
  bubbleTransform = bubble;
  if (animalIcon) animalIcon->SetSprite(icon);
}

void UIIndicator::Show() { gameObject()->SetActive(true); }

void UIIndicator::Hide() { gameObject()->SetActive(false); }

void UIIndicator::OnClick() {
  GameAction::OnIndicatorClicked.Invoke(bubbleTransform.get());
  if (auto* audio = AudioController::instance()) audio->UseSound(clickIndicatorSound);
}

}  // namespace UI
