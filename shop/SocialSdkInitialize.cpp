#include "shop/SocialSdkInitialize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Social.h"

void SocialSdkInitialize::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  ReportActivation();
}

void SocialSdkInitialize::OnApplicationPause(bool paused) {
  if (!paused) ReportActivation();
}

void SocialSdkInitialize::ReportActivation() {
  engine::SocialService& social = engine::Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  // The service's callback may come when this object is gone; it reaches the service only.
  social.Init([] {
    if (auto* eng = engine::Engine::CurrentOrNull()) eng->Service<engine::SocialService>().ActivateApp();
  });
}
