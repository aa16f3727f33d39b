#pragma once
// The stars balance set outright, for the moments a world starts its quests from nothing.
#include "core/save/records/PlayerData.h"

namespace Currencies {

// Sets the player's STARS balance to `count` (a record without one is left as it is) and tells
// the counters, so none goes on showing the stars the player had. Nothing is written.
void SetStars(PlayerData& player, int count);

}  // namespace Currencies
