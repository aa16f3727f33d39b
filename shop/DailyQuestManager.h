#pragma once
// DailyQuestManager: the daily quests. Creating it starts nothing; the game room's set-up
// calls Setup once network time is valid.
#include "core/Singleton.h"

class DailyQuestManager : public Singleton<DailyQuestManager> {
 public:
  // Generates the day's quests when due and subscribes the daily progress (arrives with the
  // daily quests themselves; until then it only counts its calls).
  void Setup() { ++setupCalls; }
  int setupCalls = 0;
};
