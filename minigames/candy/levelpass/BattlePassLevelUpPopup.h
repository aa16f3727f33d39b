#pragma once
// Game::MiniGame::Halloween::BattlePass::BattlePassLevelUpPopup: the popup over a finished level
// with its level of the pass. It closes by itself half a second after the second of its two
// claims made in it; otherwise the player closes it, and the next level loads.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "minigames/candy/levelpass/BattlePassLevelRewards.h"

namespace Game::MiniGame::Halloween::BattlePass {

class BattlePassLevelUpPopup : public BattlePassLevelRewards {
 public:
  static constexpr float kCloseDelay = 0.5f;

  engine::ActionList closePanelEvent;
  bool _premiumClaimed = false;
  bool _basicClaimed = false;

  // Plays the level-up sound.
  void Start() override;
  // Asks the candy screen for the next level and goes.
  void ClosePopup();
  engine::Routine CloseRoutine(float seconds);

 protected:
  void OnBasicClaimed() override;
  void OnPremiumClaimed() override;

 private:
  bool closing_ = false;
};

}  // namespace Game::MiniGame::Halloween::BattlePass
