#pragma once
// AdsController: rewarded and interstitial advertising. Until the advertising arrives it only
// notes what the game room asks of it.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

class AdsController : public Singleton<AdsController> {
 public:
  // Once network time is valid, resets the day's count of rewarded ads on a new day.
  void ManageMaxRewarded() { StandInCalls::Note("AdsController.ManageMaxRewarded"); }
  // While set, the interstitial play-time timer advances.
  bool ShouldCount() const { return shouldCount_; }
  void ShouldCount(bool value) {
    shouldCount_ = value;
    StandInCalls::Note(value ? "AdsController.ShouldCount=true" : "AdsController.ShouldCount=false");
  }

 private:
  bool shouldCount_ = false;
};
