#pragma once
// GlobalEventManager: placed in a scene; the scene builder wires what the treasure bag filling
// up and the daily-quest button on the grid set off.
#include "core/Singleton.h"
#include "engine/core/Event.h"

class GlobalEventManager : public Singleton<GlobalEventManager> {
 public:
  engine::ActionList OnTreasureBagFull;
  engine::ActionList OnDailyQuestButtonClickedOnGrid;

  // For checking the wiring: logs "Test message to see if event works!".
  void TestEventMessage();
};
