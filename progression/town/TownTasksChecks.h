#pragma once
// Town::TownTasksChecks: whether the stars buy any furniture on offer (the town task list).
// Until the task list is built it only notes the check.
#include "core/save/records/TownTasksDatas.h"
#include "progression/StandInCalls.h"

namespace Town {

struct TownTasksChecks {
  static void CheckCanBuyFurniture(TownTasksDatas&) { StandInCalls::Note("TownTasksDatas.CheckCanBuyFurniture"); }
};

}  // namespace Town
