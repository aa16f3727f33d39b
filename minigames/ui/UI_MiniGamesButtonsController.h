#pragma once
// Game::MiniGame::UI::UI_MiniGamesButtonsController: the two mini-game entry buttons of the home
// screen. A mini-game's button shows while its event runs, once the player has finished the
// collection tutorial; a mini-game without an event keeps its button as the screen has it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::MiniGame::UI {

class UI_MiniGamesButtonsController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _buttonBalloonMinigame;
  engine::Ref<engine::GameObject> _buttonHalloweenMinigame;

  void Awake() override;
  // The first refresh waits for the builder to hand over the buttons.
  void Start() override;
  void OnDestroy() override;

  // Walks the events in order; with several events of one mini-game the last one decides. A
  // mini-game whose screen this build does not have keeps its button hidden, so no button
  // leads nowhere.
  void UnlockMinigameButtons();

 private:
  bool reportedMissing_[2] = {false, false};
};

}  // namespace Game::MiniGame::UI
