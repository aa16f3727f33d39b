#pragma once
// Game::MiniGame::Halloween::BattlePass::UI_ShopItem_RV_Halloween_Hammer: the candy screen's
// button that gives one hammer for a watched rewarded ad. Bought like the premium claim: the
// latest press owns the purchase, and its announcement calls `onBuy` once.
#include "engine/core/Event.h"
#include "shop/ui/UI_ShopItem.h"

namespace Game::MiniGame::Halloween::BattlePass {

class UI_ShopItem_RV_Halloween_Hammer : public UI_ShopItem {
 public:
  engine::Event<> onBuy;

  void OnButtonPressed() override;

 protected:
  std::function<void()> PurchaseEffect() override;
};

}  // namespace Game::MiniGame::Halloween::BattlePass
