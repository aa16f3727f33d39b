#include "shop/ShopServices.h"

#include "core/StartupHooks.h"
#include "progression/energy/FullEnergyNotifications.h"
#include "shop/DailyQuestManager.h"
#include "shop/NotificationController.h"
#include "shop/ShopController.h"

void RegisterShopServices() {
  auto& hooks = StartupHooks::Get();
  hooks.ensureDailyQuestManager = [] {
    if (auto* m = DailyQuestManager::Instance()) m->EnsureCreation();
  };
  hooks.ensureShopController = [] {
    if (auto* s = ShopController::Instance()) s->EnsureCreation();
  };
  auto& reminders = GamePlay::Energy::FullEnergyNotifications::Get();
  reminders.send = [](int seconds) {
    if (auto* n = NotificationController::Instance()) n->SendFullEnergyNotification(seconds);
  };
  reminders.cancel = [] {
    if (auto* n = NotificationController::Instance()) n->CancelFullEnergyNotificationSending();
  };
}
