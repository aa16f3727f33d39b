#pragma once
// The wheel of fortune ("/wheelOfFortuneData.dat"): its last automatic refresh, the rewards on
// it, and the segment a spin stopped on while its win waits to be claimed, so a game that ends
// between the spin and the claim offers the win again.
#include <cstdint>
#include <string>
#include <vector>

struct WheelOfFortuneSaveData {
  std::int64_t LastAutoRefreshTimeTicks = 0;  // date ticks
  std::vector<std::string> SelectedItems;     // WheelOfFortuneReward IDs, in wheel order
  int NextSpinResult = -1;                    // index in SelectedItems of the unclaimed win; -1: none

  template <class V>
  void Fields(V& v) {
    v("LastAutoRefreshTimeTicks", LastAutoRefreshTimeTicks);
    v("SelectedItems", SelectedItems);
    v("NextSpinResult", NextSpinResult);
  }
};
