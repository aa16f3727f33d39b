#pragma once
// Game::MiniGame::Balloon::UI_ShopItemBalloonMinigame: a buy button of the balloon game's popups
// (free, for gems, or for a rewarded ad); its onBuy starts or restarts the game and hides the
// popup.
#include "shop/ui/UI_ShopItemOnBuy.h"

namespace Game::MiniGame::Balloon {

class UI_ShopItemBalloonMinigame : public UI_ShopItemOnBuy {};

}  // namespace Game::MiniGame::Balloon
