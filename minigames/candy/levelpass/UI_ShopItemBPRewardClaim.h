#pragma once
// Game::MiniGame::Halloween::BattlePass::UI_ShopItemBPRewardClaim: the premium claim button of a
// level of the pass. It buys the pass's rewarded-ad shop item; once that purchase is announced
// it tells the row or popup it belongs to, which grants the premium reward. The purchase belongs
// to the press that started it: another claim button pressed later takes it over, so one
// watched ad grants one claim of one level.
#include "engine/core/Event.h"
#include "shop/ui/UI_ShopItem.h"

namespace Game::MiniGame::Halloween::BattlePass {

class UI_ShopItemBPRewardClaim : public UI_ShopItem {
 public:
  bool levelCompleted = false;
  engine::Event<> onBuy;

  bool canBuy() override;
  void OnButtonPressed() override;

 protected:
  std::function<void()> PurchaseEffect() override;
};

}  // namespace Game::MiniGame::Halloween::BattlePass
