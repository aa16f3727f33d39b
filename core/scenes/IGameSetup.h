#pragma once
// What the game room needs of its manager: the set-up routine that runs once network time is
// valid. The game manager implements it; the room reaches it through this interface because the
// manager lives in a later library.
#include "engine/core/Routine.h"

class IGameSetup {
 public:
  virtual ~IGameSetup() = default;
  virtual engine::Routine ManageGameSetup() = 0;
};
