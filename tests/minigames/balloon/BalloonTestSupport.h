#pragma once
// What the balloon game's tests share: the shipped content with a player who has balances, valid
// network time and an advertising service the test scripts (the shop's world), and the game's
// screen opened as the screen manager opens it.
#include <string>

#include "core/database/GameData.h"
#include "core/database/content/ItemIconSource.h"
#include "core/database/content/World.h"
#include "core/ui/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/balloon/BalloonMiniGameItem.h"
#include "minigames/balloon/BalloonMiniGameItemsManager.h"
#include "minigames/balloon/BalloonMiniGameItemsPool.h"
#include "minigames/balloon/BalloonMiniGameManager.h"
#include "minigames/balloon/BalloonMiniGamePlayer.h"
#include "minigames/balloon/builders/BalloonMiniGameBuilder.h"
#include "minigames/balloon/ui/BallonMiniGameHUD.h"
#include "minigames/balloon/ui/BalloonMiniGamePanel.h"
#include "minigames/balloon/ui/UI_BalloonMiniGameLife.h"
#include "minigames/balloon/ui/UI_ShopItemBalloonMinigame.h"
#include "screens/ui/ScreenTemplates.h"
#include "shop/ShopController.h"
#include "tests/shop/ShopTestSupport.h"

namespace balloontest {

using namespace Game::MiniGame::Balloon;

struct BalloonWorld : shoptest::ShopWorld {
  BalloonWorld() {
    GameData::Instance();
    // The player in the first world, as a new game leaves them.
    Player()._worldName = GameData::Instance()->DatabaseReferences->WorldsContainer()->Items.front()->Name;
    ShopController::Instance();
    // Item pictures as the game room looks them up.
    ItemIconSource::Get().lookup = [](const std::string& id) { return Theme::SpriteFor("icon/" + id); };
    Builders::RegisterBalloonMiniGameTemplates();
  }
  // The game as the screen manager opens it, after its first frame.
  BalloonMiniGameManager* Open() {
    auto* root = engine::Instantiate(::UI::ScreenTemplates::BalloonMiniGameManager, nullptr);
    t.Step();
    return root->GetComponent<BalloonMiniGameManager>();
  }
  BalloonMiniGameItemsManager* Items(BalloonMiniGameManager* game) {
    return game->gameObject()->GetComponentInChildren<BalloonMiniGameItemsManager>();
  }
  BalloonMiniGamePlayer* Character(BalloonMiniGameManager* game) {
    return game->gameObject()->GetComponentInChildren<BalloonMiniGamePlayer>();
  }
  // Presses the start popup's free button and lets the start delay pass.
  void Start(BalloonMiniGameManager* game) {
    game->startGameButtonsData.freeButton->OnButtonPressed();
    t.RunFor(1.1);
  }
};

inline std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

}  // namespace balloontest
