/*
 * Asks for the balloon game before running the hide callbacks, since those may destroy this very
 * popup.
 */
#include "minigames/balloon/ui/UI_BalloonMiniGameInfoPanel.h"

#include "core/GameAction.h"
#include "engine/core/GameObject.h"

namespace Game::MiniGame::Balloon {

void UI_BalloonMiniGameInfoPanel::ShowMiniGame() {
  GameAction::OnBalloonMiniGameShown.Invoke();
  HideEvents.Invoke();
}

void UI_BalloonMiniGameInfoPanel::DestroyMe() { engine::Object::Destroy(gameObject()); }

}  // namespace Game::MiniGame::Balloon
