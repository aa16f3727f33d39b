#pragma once
// GameRoomScene: the game room's root. Once network time is valid it runs the game manager's
// set-up, which fills the loading bar to the end and hides the loading screen.
#include <string>

#include "core/scenes/BaseScene.h"
#include "core/scenes/IGameSetup.h"
#include "engine/core/Routine.h"

namespace Game::Scenes {

class GameRoomScene : public BaseScene {
 public:
  static inline const std::string sceneName = "GameRoom";

  // The room's manager; any component that offers the game set-up.
  engine::Ref<engine::Component> _gameManager;
  bool initialized = false;

  void Start() override;
  engine::Routine Initialize();
};

}  // namespace Game::Scenes
