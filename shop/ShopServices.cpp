#include "shop/ShopServices.h"

#include "core/StartupHooks.h"
#include "core/database/GameData.h"
#include "engine/core/Engine.h"
#include "shop/AdsController.h"
#include "shop/ads/StandInAdProvider.h"
#include "shop/builders/AdPlaceholderBuilder.h"
#include "shop/builders/ShopTemplates.h"
#include "progression/energy/FullEnergyNotifications.h"
#include "shop/daily/DailyQuestManager.h"
#include "shop/NotificationController.h"
#include "shop/ShopController.h"

namespace {

// The stand-in service; in a window it shows its ads on screen.
std::unique_ptr<Ads::AdProvider> MakeAdProvider() {
  auto& settings = engine::Engine::Current().settings;
  Ads::StandInAdProvider::Presenter presenter;
  if (!settings.GetBool("headless")) presenter = Shop::Builders::PresentAdPlaceholder;
  return std::make_unique<Ads::StandInAdProvider>(Ads::StandInAdProvider::FromSettings(settings), presenter);
}

}  // namespace

void RegisterShopServices() {
  Shop::Templates::RegisterShopTemplates();
  auto& hooks = StartupHooks::Get();
  hooks.ensureDailyQuestManager = [] {
    if (auto* m = DailyQuestManager::Instance()) m->EnsureCreation();
  };
  hooks.ensureShopController = [] {
    if (auto* s = ShopController::Instance()) s->EnsureCreation();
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
