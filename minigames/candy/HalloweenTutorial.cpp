/*
 * Unpauses the candy screen, if one is open, so that pumpkin taps count again, then destroys its
 * own popup.
 */
#include "minigames/candy/HalloweenTutorial.h"

#include "engine/core/GameObject.h"
#include "minigames/candy/HalloweenMinigame.h"

namespace Game::MiniGame::Halloween::Tutorial {

void HalloweenTutorial::ClosePanel() {
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get()) screen->paused = false;
  engine::Object::Destroy(gameObject());
}

}  // namespace Game::MiniGame::Halloween::Tutorial
