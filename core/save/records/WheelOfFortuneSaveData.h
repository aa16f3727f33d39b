#pragma once
// The wheel of fortune ("/wheelOfFortuneData.dat"): its last automatic refresh and the rewards on it.
#include <cstdint>
#include <string>
#include <vector>

struct WheelOfFortuneSaveData {
  std::int64_t LastAutoRefreshTimeTicks = 0;  // date ticks
  std::vector<std::string> SelectedItems;     // WheelOfFortuneReward IDs, in wheel order

  template <class V>
  void Fields(V& v) {
    v("LastAutoRefreshTimeTicks", LastAutoRefreshTimeTicks);
    v("SelectedItems", SelectedItems);
  }
};
