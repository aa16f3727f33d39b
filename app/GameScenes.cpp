/*
 * Assembles the game before its first scene loads: marks the links as assembled, registers
 * services, link callbacks and templates, then hands the start-up scenes a wiring object. The game
 * room's content is not built here but in a callback stored in that wiring. The runners call
 * LoadScene(0) only after this has returned.
 */
#include "app/GameScenes.h"

#include "app/BackpackLinks.h"
#include "app/GameLinks.h"
#include "app/SkinsAssembly.h"
#include "board/builders/BoardTemplates.h"
#include "core/scenes/builders/StartupScenes.h"
#include "minigames/GameRoomServices.h"
#include "minigames/builders/MiniGameTemplates.h"
#include "progression/scenes/GameRoomContent.h"
#include "progression/worlds/builders/WorldScreens.h"
#include "screens/ScreenServices.h"
#include "screens/collection/builders/CollectionTemplates.h"
#include "screens/rewards/RewardPopupServices.h"
#include "screens/builders/ScreensContent.h"
#include "screens/tutorial/TutorialContent.h"
#include "screens/ui/UIController.h"
#include "shop/GameRoomServices.h"
#include "shop/ShopServices.h"
#include "shop/builders/OfferTemplates.h"

namespace app {

void RegisterGameScenes(engine::Engine& eng) { RegisterGameScenes(eng, {}); }

void RegisterGameScenes(engine::Engine& eng, Game::SceneBuilders::TimeSourceObjects timeSources) {
  // Comes first, so an empty link called during the registrations below is already reported.
  MarkGameAssembled(eng);
  RegisterShopServices();
  RegisterGameRoomShopServices();
  RegisterGameRoomMiniGameServices();
  RegisterScreenServices();
  RegisterBackpackLinks();
  RegisterSkins(eng);
  Game::SceneBuilders::RegisterTutorialServices(eng);
  Game::SceneBuilders::RegisterBoardTemplates(eng);
  Collection::Builders::RegisterCollectionTemplates(eng);
  UI::RegisterRewardPopups(eng);
  Worlds::Builders::RegisterWorldTemplates(eng);
  Game::SceneBuilders::StartupWiring wiring;
  wiring.timeSources = std::move(timeSources);
  // Captures nothing, so it stays valid after this function returns and can serve more than one
  // build of the room.
  wiring.gameRoomContent = [](engine::Scene& scene, Game::Scenes::GameRoomScene& room) {
    Game::SceneBuilders::BuildGameRoomContent(scene, room);
    Game::SceneBuilders::BuildTutorialContent(scene);
    // The mini-game buttons are built on the returned controller, so a null one skips them; the
    // starter pack manager is built either way.
    if (UI::UIController* screens = Game::SceneBuilders::BuildScreensContent(scene))
      Game::MiniGame::Builders::BuildMiniGameButtons(*screens);
    Shop::Builders::BuildStarterPackManager();
  };
  Game::SceneBuilders::RegisterStartupScenes(eng.scenes, std::move(wiring));
}

}  // namespace app
