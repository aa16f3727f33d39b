#pragma once
// Town::TownGlobalManager: the town's furniture on offer across the game room. Until the town is
// built no furniture is on offer, so the town never has to be built before the quests go on.
#include "core/Singleton.h"

namespace Town {

class TownGlobalManager : public Singleton<TownGlobalManager> {
 public:
  // Whether the player must build furniture before the next whim quest.
  bool IsTownBuildRequired() const { return false; }
};

}  // namespace Town
