#pragma once
// GameManager: the game room's manager. For now its set-up only finishes the loading screen:
// the bar runs to the end and the screen hides. The full set-up (town, quests, NPCs, bag bar,
// tutorials) replaces it.
#include "core/scenes/IGameSetup.h"
#include "engine/core/Component.h"

class GameManager : public engine::Component, public IGameSetup {
 public:
  engine::Routine ManageGameSetup() override;
  bool setupFinished() const { return setupFinished_; }

 private:
  bool setupFinished_ = false;
};
