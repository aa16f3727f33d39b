#pragma once
// Game::MiniGame::MiniGameManager: the mini-game hub. Until the hub arrives it only notes that its
// promotional popups were asked for.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

namespace Game::MiniGame {

class MiniGameManager : public Singleton<MiniGameManager> {
 public:
  void ShowPopups() { StandInCalls::Note("MiniGameManager.ShowPopups"); }
};

}  // namespace Game::MiniGame
