#pragma once
// Town::TownTasksChecks: whether the stars buy one of the first two pieces on offer, announced
// for the alert marks on the town buttons (OnFurnitureAvailabled). Waits for network time.
#include "core/save/records/TownTasksDatas.h"

namespace Town {

struct TownTasksChecks {
  static void CheckCanBuyFurniture(TownTasksDatas& record);
  // The check itself, on the current town save as it is now.
  static bool CanBuyFurnitureNow();
};

}  // namespace Town
