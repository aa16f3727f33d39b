/*
 * Overwrites every STARS entry of the record, then raises the refresh even when there was none to
 * overwrite.
 */
#include "progression/currencies/StarsBalance.h"

#include "core/GameAction.h"

namespace Currencies {

void SetStars(PlayerData& player, int count) {
  for (const auto& balance : player._Currency)
    if (balance && balance->_Type == CurrencyType::STARS) balance->_Count = count;
  GameAction::CurrencyUIShouldRefresh.Invoke(CurrencyType::STARS);
}

}  // namespace Currencies
