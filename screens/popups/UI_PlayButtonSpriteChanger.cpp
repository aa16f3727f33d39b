/*
 * Picks one of two sprite sets once, in Awake, from the system language.
 */
#include "screens/popups/UI_PlayButtonSpriteChanger.h"

#include "engine/core/Engine.h"

namespace UI {

void UI_PlayButtonSpriteChanger::Awake() {
  const bool polish = engine::Engine::Current().app.systemLanguage == "Polish";
  const SpriteStateStruct& set = polish ? spriteStatePolish : spriteStateEnglish;
  if (sourceImage) sourceImage->SetSprite(set.defaultSprite);
  if (!button) return;
  engine::SpriteState state;
  // The sets carry no highlighted or selected picture, so these two states are explicitly left
  // without a sprite of their own.
  state.highlightedSprite = nullptr;
  state.pressedSprite = set.pressedSprite;
  state.selectedSprite = nullptr;
  state.disabledSprite = set.disabledSprite;
  button->SetSpriteState(state);
}

}  // namespace UI
