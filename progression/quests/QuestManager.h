#pragma once
// Quests::QuestManager: the current world's whim quests. Until the quests are built it only notes
// that they were started.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

namespace Quests {

class QuestManager : public Singleton<QuestManager> {
 public:
  // Binds the current world's quest list and resumes or starts its quests.
  void InitWorldQuests() { StandInCalls::Note("QuestManager.InitWorldQuests"); }
};

}  // namespace Quests
