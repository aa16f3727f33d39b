#include "screens/ScreenServices.h"

#include "progression/currencies/CurrencyManager.h"
#include "screens/ui/ScreenSeams.h"

void RegisterScreenServices() {
  auto& seams = UI::ScreenSeams::Get();
  seams.canShowSoldItemsPanel = []() -> std::pair<bool, std::pair<int, int>> {
    if (auto* currencies = Currencies::CurrencyManager::Instance()) return currencies->CanShowSoldItemsPanel();
    return {false, {0, 0}};
  };
}
