/*
 * Tells listeners of OnFurnitureAvailabled whether the stars cover a piece on offer. The record
 * passed in is not read: the current town save is looked up when the check runs, which may be
 * after the call returns.
 */
#include "progression/town/TownTasksChecks.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/time/TimeManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/town/TownGlobalManager.h"

namespace Town {

namespace {
// Only the first pieces on offer count for the alert: the player sees those at the top.
constexpr std::size_t kPiecesChecked = 2;
}  // namespace

bool TownTasksChecks::CanBuyFurnitureNow() {
  const auto save = TownGlobalManager::CurrentTownSave();
  auto* currencies = Currencies::CurrencyManager::Instance();
  if (!save || !currencies) return false;
  const auto pieces = save->InprogressTownFurnishingObjects(TownGlobalManager::CurrentFurnishing());
  // The smaller count keeps the index inside a short list: one piece on offer gives one pass, none
  // gives false.
  const std::size_t count = std::min(pieces.size(), kPiecesChecked);
  for (std::size_t i = 0; i < count; ++i)
    if (currencies->CanBuyForCurrency(CurrencyType::STARS, pieces[i]->StarsCountToObtain())) return true;
  return false;
}

void TownTasksChecks::CheckCanBuyFurniture(TownTasksDatas&) {
  auto check = [] { GameAction::OnFurnitureAvailabled.Invoke(CanBuyFurnitureNow()); };
  if (TimeManager::Instance)
    TimeManager::Instance->DoWithValidTime(check);
  else
    check();
}

}  // namespace Town
