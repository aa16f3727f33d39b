#pragma once
// AllLevelsCompletedManager: the bonus-skin progress after the last world. Until the skins are
// built it only notes that the progress widget was refreshed.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

class AllLevelsCompletedManager : public Singleton<AllLevelsCompletedManager> {
 public:
  void ShowSkinProgress() { StandInCalls::Note("AllLevelsCompletedManager.ShowSkinProgress"); }
};
