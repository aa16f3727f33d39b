#include "app/GameScenes.h"

#include "core/scenes/builders/StartupScenes.h"
#include "progression/scenes/GameRoomContent.h"
#include "screens/ScreenServices.h"
#include "screens/builders/ScreensContent.h"
#include "screens/tutorial/TutorialContent.h"
#include "shop/ShopServices.h"

namespace app {

void RegisterGameScenes(engine::Engine& eng) {
  RegisterShopServices();
  RegisterScreenServices();
  Game::SceneBuilders::StartupWiring wiring;
  wiring.gameRoomContent = [](engine::Scene& scene, Game::Scenes::GameRoomScene& room) {
    Game::SceneBuilders::BuildGameRoomContent(scene, room);
    Game::SceneBuilders::BuildTutorialContent(scene);
    Game::SceneBuilders::BuildScreensContent(scene);
  };
  Game::SceneBuilders::RegisterStartupScenes(eng.scenes, std::move(wiring));
}

}  // namespace app
