#pragma once
// AllLevelsCompletedManager: the bonus-skin progress after the last world. Until the skins are
// built it only notes that the progress widget was refreshed or a popup (the skin popup, the
// all-worlds-completed popup) asked for; no player owns the bonus skin yet.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

class AllLevelsCompletedManager : public Singleton<AllLevelsCompletedManager> {
 public:
  void ShowSkinProgress() { StandInCalls::Note("AllLevelsCompletedManager.ShowSkinProgress"); }
  bool SkinReadyToCollect() const { return false; }
  void ShowSkinPopUp() { StandInCalls::Note("AllLevelsCompletedManager.ShowSkinPopUp"); }
  void UpdateProgressButton() { StandInCalls::Note("AllLevelsCompletedManager.UpdateProgressButton"); }
  bool IsPlayerContainsExtraSkin() const { return false; }
  void ShowAllWorldsCompletedPopUp() { StandInCalls::Note("AllLevelsCompletedManager.ShowAllWorldsCompletedPopUp"); }
};
