/*
 * Chooses between two buttons at start and, on play, raises the matching game event before
 * destroying its own object.
 */
#include "minigames/ui/UI_MiniGamePromoPopup.h"

#include "core/GameAction.h"
#include "minigames/MiniGameScreens.h"

namespace Game::MiniGame::UI {

void UI_MiniGamePromoPopup::Start() {
  const bool playable = CanOpen(miniGameType);
  if (playButton) playButton->SetActive(playable);
  if (okButton) okButton->SetActive(!playable);
  ShowEvents.Invoke();
}

void UI_MiniGamePromoPopup::Play() {
  if (miniGameType == MiniGameType::BALLOON) GameAction::OnBalloonMiniGameShown.Invoke();
  if (miniGameType == MiniGameType::HALLOWEEN) GameAction::OnHalloweenMiniGameShown.Invoke();
  Close();
}

// Does not invoke HideEvents itself; that is left to Hide().
void UI_MiniGamePromoPopup::Close() { engine::Object::Destroy(gameObject()); }

}  // namespace Game::MiniGame::UI
