/*
 * Sets the visibility of two buttons from the mini-game settings, at Start and again when the
 * whole tutorial is completed. The handler added in Awake is removed in OnDestroy, so the event
 * does not call a destroyed controller.
 */
#include "minigames/ui/UI_MiniGamesButtonsController.h"

#include <string>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/content/MiniGameSettings.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MiniGameScreens.h"

namespace Game::MiniGame::UI {

void UI_MiniGamesButtonsController::Awake() {
  GameAction::CompletedWholeTutorial.Add(this, &UI_MiniGamesButtonsController::UnlockMinigameButtons);
}

void UI_MiniGamesButtonsController::Start() { UnlockMinigameButtons(); }

void UI_MiniGamesButtonsController::OnDestroy() {
  GameAction::CompletedWholeTutorial.Remove(this, &UI_MiniGamesButtonsController::UnlockMinigameButtons);
}

void UI_MiniGamesButtonsController::UnlockMinigameButtons() {
  const MiniGameSettings* settings = MiniGameManager::Settings();
  // Without settings both buttons keep their present state.
  if (!settings) return;
  const bool tutorialDone = MiniGameManager::CollectionTutorialShown();
  for (const auto& group : settings->settings) {
    engine::Ref<engine::GameObject>* button = nullptr;
    if (group.miniGameType == MiniGameType::BALLOON) button = &_buttonBalloonMinigame;
    if (group.miniGameType == MiniGameType::HALLOWEEN) button = &_buttonHalloweenMinigame;
    // Skips other mini-game types as well as a button that was not handed over.
    if (!button || !*button) continue;
    // Two HALLOWEEN groups, the first active and the second not, end with the button hidden.
    bool show = tutorialDone && group.active;
    if (show && !CanOpen(group.miniGameType)) {
      // Only the two types reach this point, so index 1 means HALLOWEEN; the flag limits the
      // warning to one per type across repeated refreshes.
      bool& reported = reportedMissing_[group.miniGameType == MiniGameType::BALLOON ? 0 : 1];
      if (!reported)
        Logger::LogWarning(this, std::string("The ") + DisplayName(group.miniGameType) +
                                     " is not in this build yet; its event's button stays hidden");
      reported = true;
      show = false;
    }
    (*button)->SetActive(show);
  }
}

}  // namespace Game::MiniGame::UI
