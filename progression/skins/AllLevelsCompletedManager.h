#pragma once
// AllLevelsCompletedManager: the bonus-skin progress after the last world. Until the skins are
// built it only notes that the progress widget was refreshed or the skin popup asked for.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

class AllLevelsCompletedManager : public Singleton<AllLevelsCompletedManager> {
 public:
  void ShowSkinProgress() { StandInCalls::Note("AllLevelsCompletedManager.ShowSkinProgress"); }
  bool SkinReadyToCollect() const { return false; }
  void ShowSkinPopUp() { StandInCalls::Note("AllLevelsCompletedManager.ShowSkinPopUp"); }
  void UpdateProgressButton() { StandInCalls::Note("AllLevelsCompletedManager.UpdateProgressButton"); }
  void ShowAllWorldsCompletedPopUp() { StandInCalls::Note("AllLevelsCompletedManager.ShowAllWorldsCompletedPopUp"); }
};
