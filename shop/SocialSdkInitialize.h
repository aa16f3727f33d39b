#pragma once
// SocialSdkInitialize: sets the social service up when the game starts and tells it of every
// activation of the app - the start, and each return from the background (not the pause).
// It lives through every scene change.
#include "engine/core/Component.h"

class SocialSdkInitialize : public engine::Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void ReportActivation();
};
