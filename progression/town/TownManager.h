#pragma once
// Town::TownManager: the town of the game room. Until the town is built it only notes that the
// current world's town was asked for.
#include "engine/core/Component.h"
#include "progression/StandInCalls.h"

namespace Town {

class TownManager : public engine::Component {
 public:
  // Creates the current world's town.
  void CreateTownSettings() { StandInCalls::Note("TownManager.CreateTownSettings"); }
};

}  // namespace Town
