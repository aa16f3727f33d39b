#pragma once
// SceneController: adds the loading screen, has the current world's assets loaded, then adds
// the game room with its activation held while the loading bar follows the load.
#include <string>

#include "core/Singleton.h"
#include "core/database/DatabaseReferences.h"
#include "engine/core/Routine.h"

namespace Game {

class SceneController : public Singleton<SceneController> {
 public:
  engine::Routine Initialize();
  engine::Routine LoadGameRoomScene();
  // Not supported; throws.
  void LoadScene(const std::string& sceneName);

  // The world the game goes on in: the player's current world, or the first one for a new game.
  static const Worlds::World* ChooseWorld(const GameWindow::DatabaseReferences* root);
  // The bar's value for a held game-room load at `progress`.
  static float HeldLoadFill(float progress);
};

}  // namespace Game
