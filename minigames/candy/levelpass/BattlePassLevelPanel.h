#pragma once
// Game::MiniGame::Halloween::BattlePass::BattlePassLevelPanel: one row of the pass list - the
// level's number (coloured once completed) with its two rewards and their claim buttons.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "minigames/candy/levelpass/BattlePassLevelRewards.h"

namespace Game::MiniGame::Halloween::BattlePass {

class BattlePassLevelPanel : public BattlePassLevelRewards {
 public:
  engine::ActionList claimBasicEvent, claimPremiumEvent;
  engine::Ref<engine::GameObject> _divider;
  engine::Ref<engine::GameObject> _completedIndicator;
  engine::Color _levelTextLockedColor{0.42f, 0.302f, 0.227f, 1};
  engine::Color _levelTextCompletedColor{0.239f, 0.157f, 0.102f, 1};

  void SetLevelData(const BattlePassLevel* level) override;
  // The last row of the list has no divider under it.
  void Start() override;

 protected:
  void OnBasicClaimed() override { claimBasicEvent.Invoke(); }
  void OnPremiumClaimed() override { claimPremiumEvent.Invoke(); }
};

}  // namespace Game::MiniGame::Halloween::BattlePass
