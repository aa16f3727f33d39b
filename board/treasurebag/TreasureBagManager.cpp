/*
 * Prepares the attached treasure bag, if there is one, and turns its button taps into
 * GameAction::TreasureBagClicked.
 */
#include "board/treasurebag/TreasureBagManager.h"

#include "core/GameAction.h"

void TreasureBagManager::Setup() {
  if (_treasureBagController) _treasureBagController->OnPlayerSaveLoaded();
}

void TreasureBagManager::OnTreasureBagClicked() { GameAction::TreasureBagClicked.Invoke(); }
