#include "shop/ShopServices.h"

#include "core/StartupHooks.h"
#include "shop/DailyQuestManager.h"
#include "shop/ShopController.h"

void RegisterShopServices() {
  auto& hooks = StartupHooks::Get();
  hooks.ensureDailyQuestManager = [] {
    if (auto* m = DailyQuestManager::Instance()) m->EnsureCreation();
  };
  hooks.ensureShopController = [] {
    if (auto* s = ShopController::Instance()) s->EnsureCreation();
  };
}
