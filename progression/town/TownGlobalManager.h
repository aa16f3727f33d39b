#pragma once
// Town::TownGlobalManager: the current world's town as the rest of the game asks about it -
// whether the quests must wait for furniture, and how much of the town is built.
#include <memory>
#include <utility>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

struct TownTaskSave;
class WorldTownFurnishing;
namespace Worlds {
class World;
}

namespace Town {

class TownSettings;

class TownGlobalManager : public Singleton<TownGlobalManager> {
 public:
  engine::Ref<TownSettings> currentTownSettings;

  // Whether the player must build furniture before the next whim quest: every whim quest is
  // done, or the first townBuildCountToBlockQuest pieces on offer are all affordable together.
  bool IsTownBuildRequired() const;
  // (pieces bought, pieces in the town's set counting one level of follow-ups); total is 1
  // while no set is loaded, so a bar never divides by zero.
  std::pair<int, int> GetCurrentTownProgress() const;

  // The world in play, its furniture set and its entry of the town save (each may be none).
  static const Worlds::World* CurrentWorld();
  static const WorldTownFurnishing* CurrentFurnishing();
  static const WorldTownFurnishing* FurnishingOf(const Worlds::World& world);
  static std::shared_ptr<TownTaskSave> CurrentTownSave();
};

}  // namespace Town
