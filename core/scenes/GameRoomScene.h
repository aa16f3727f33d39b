#pragma once
// GameRoomScene: the game room's root. Once network time is valid it runs the game manager's
// set-up, which fills the loading bar to the end and hides the loading screen. A wait for network
// time longer than kWaitingNoticeSeconds is explained on the loading screen and, once a run, in
// the log with the options that mend it.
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

  static constexpr double kWaitingNoticeSeconds = 5;

  void Start() override;
  engine::Routine Initialize();

 private:
  engine::Routine WaitForNetworkTime();
};

}  // namespace Game::Scenes
