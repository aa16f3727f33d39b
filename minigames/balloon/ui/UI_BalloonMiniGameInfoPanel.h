#pragma once
// Game::MiniGame::Balloon::UI_BalloonMiniGameInfoPanel: the balloon event's information popup.
// Its play button asks the screen manager for the balloon game; closing it, or playing, runs its
// hide callbacks, which the template wires to the popup's own removal.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::MiniGame::Balloon {

class UI_BalloonMiniGameInfoPanel : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;

  void Start() override { ShowEvents.Invoke(); }
  // Opens the balloon game, then hides the popup.
  void ShowMiniGame();
  void Close() { HideEvents.Invoke(); }
  void DestroyMe();
};

}  // namespace Game::MiniGame::Balloon
