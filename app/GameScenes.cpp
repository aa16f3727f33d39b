#include "app/GameScenes.h"

#include "core/scenes/builders/StartupScenes.h"
#include "progression/scenes/GameRoomContent.h"
#include "shop/ShopServices.h"

namespace app {

void RegisterGameScenes(engine::Engine& eng) {
  RegisterShopServices();
  Game::SceneBuilders::RegisterStartupScenes(eng.scenes, {Game::SceneBuilders::BuildGameRoomContent, {}});
}

}  // namespace app
