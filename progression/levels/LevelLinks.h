#pragma once
// LevelLinks: what the player levels ask of the screens and the shop above them - the level-up
// popup and analytics. The game's assembly fills both; an empty one says so in the log.
#include <vector>

#include "core/links/Link.h"
#include "core/save/records/Reward.h"
#include "engine/core/Engine.h"

class PlayerLevelParameters;

namespace Level {

class LevelLinks {
 public:
  static LevelLinks& Current() { return engine::Engine::Current().Service<LevelLinks>(); }

  // The level-up popup with the rewards of the level reached.
  Link<void(const std::vector<Rewards::Reward>& rewards, const PlayerLevelParameters* level)> showLevelUpPopup{
      "LevelLinks.showLevelUpPopup"};
  // Analytics: the level reached.
  Link<void(int newLevel)> onLevelUp{"LevelLinks.onLevelUp"};

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(showLevelUpPopup);
    visit(onLevelUp);
  }
};

}  // namespace Level
