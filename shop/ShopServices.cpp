#include "shop/ShopServices.h"

#include <filesystem>

#include "core/StartupHooks.h"
#include "core/database/GameData.h"
#include "engine/core/Engine.h"
#include "shop/AdsController.h"
#include "shop/ads/StandInAdProvider.h"
#include "shop/SocialSdkInitialize.h"
#include "shop/ads/ConsentHandler.h"
#include "shop/ads/ConsentHelperObject.h"
#include "shop/ads/StandInConsentProvider.h"
#include "shop/builders/AdPlaceholderBuilder.h"
#include "shop/builders/ConsentFormBuilder.h"
#include "shop/builders/OfferTemplates.h"
#include "shop/builders/ShopTemplates.h"
#include "progression/energy/FullEnergyNotifications.h"
#include "shop/daily/DailyQuestManager.h"
#include "shop/NotificationController.h"
#include "shop/ShopController.h"
#include "shop/wheel/builders/WheelTemplates.h"

namespace {

// The stand-in service; in a window it shows its ads on screen.
std::unique_ptr<Ads::AdProvider> MakeAdProvider() {
  auto& settings = engine::Engine::Current().settings;
  Ads::StandInAdProvider::Presenter presenter;
  if (!settings.GetBool("headless")) presenter = Shop::Builders::PresentAdPlaceholder;
  return std::make_unique<Ads::StandInAdProvider>(Ads::StandInAdProvider::FromSettings(settings), presenter);
}

// The stand-in consent manager; in a window it shows its form on screen. The player's answer is
// kept beside the save files.
std::unique_ptr<Ads::ConsentProvider> MakeConsentProvider() {
  auto& eng = engine::Engine::Current();
  Ads::StandInConsentProvider::Presenter presenter;
  if (!eng.settings.GetBool("headless")) presenter = Shop::Builders::PresentConsentForm;
  return std::make_unique<Ads::StandInConsentProvider>(Ads::StandInConsentProvider::FromSettings(eng.settings),
                                                      std::filesystem::path(eng.app.persistentDataPath) / "adsConsent.json",
                                                      presenter);
}

// Consent, the social service and the notifications start with the shop, once per run: their
// objects outlive every scene, and a restart of the start-up finds them still there.
void StartLiveServices() {
  if (!Game::Ads::ConsentHandler::provider()) Game::Ads::ConsentHandler::SetProvider(MakeConsentProvider());
  if (!engine::FindObjectOfType<ConsentHelperObject>())
    engine::GameObject::Create("ConsentHelperObject")->AddComponent<ConsentHelperObject>();
  if (!engine::FindObjectOfType<SocialSdkInitialize>())
    engine::GameObject::Create("SocialSdkInitialize")->AddComponent<SocialSdkInitialize>();
  NotificationController::Instance();
}

}  // namespace

void RegisterShopServices() {
  Shop::Templates::RegisterShopTemplates();
  WheelOfFortune::Builders::RegisterWheelTemplates();
  Shop::Builders::RegisterOfferTemplates();
  auto& hooks = StartupHooks::Get();
  hooks.ensureDailyQuestManager = [] {
    if (auto* m = DailyQuestManager::Instance()) m->EnsureCreation();
  };
  hooks.ensureShopController = [] {
    if (auto* s = ShopController::Instance()) s->EnsureCreation();
    StartLiveServices();
    // Advertising starts with the shop: rewarded ads price some of its items.
    auto* ads = AdsController::Instance();
    auto* data = GameData::Instance();
    if (!ads || !data || !data->DatabaseReferences) return;
    if (!ads->provider()) ads->SetProvider(MakeAdProvider());
    ads->Init(data->DatabaseReferences->DataContainer());
  };
  auto& reminders = GamePlay::Energy::FullEnergyNotifications::Get();
  reminders.send = [](int seconds) {
    if (auto* n = NotificationController::Instance()) n->SendFullEnergyNotification(seconds);
  };
  reminders.cancel = [] {
    if (auto* n = NotificationController::Instance()) n->CancelFullEnergyNotificationSending();
  };
}
