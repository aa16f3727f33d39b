#pragma once
// LevelLinks: what the player levels ask of the screens and the shop above them - the level-up
// popup and analytics. The game's assembly fills both; an empty one logs an error naming it.
#include <functional>
#include <vector>

#include "core/save/records/Reward.h"
#include "engine/core/Engine.h"

class PlayerLevelParameters;

namespace Level {

class LevelLinks {
 public:
  static LevelLinks& Current() { return engine::Engine::Current().Service<LevelLinks>(); }

  // The level-up popup with the rewards of the level reached.
  std::function<void(const std::vector<Rewards::Reward>& rewards, const PlayerLevelParameters* level)> showLevelUpPopup;
  // Analytics: the level reached.
  std::function<void(int newLevel)> onLevelUp;
};

}  // namespace Level
