#pragma once
// The candy-grid game's record ("/halloween.dat"): hammers, the level on the board and what is
// left of it, the bag slots filled, and the level pass.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2Int.h"

namespace Game::MiniGame::Halloween {

struct HalloweenMiniGameSave {
  struct SavedSlot {
    int order = 0;
    bool unlocked = false;  // its candy has landed

    template <class V>
    void Fields(V& v) {
      v("order", order);
      v("unlocked", unlocked);
    }
  };

  struct BattlePassSavedLevel {
    std::string id;
    bool completed = false;
    bool basicRewardClaimed = false;
    bool premiumRewardClaimed = false;

    template <class V>
    void Fields(V& v) {
      v("id", id);
      v("completed", completed);
      v("basicRewardClaimed", basicRewardClaimed);
      v("premiumRewardClaimed", premiumRewardClaimed);
    }
  };

  int halloweenCurrencyCount = 0;
  std::string currentLevelId;
  int currentLevelIndex = 0;
  std::vector<std::string> itemsOnGrid;  // HalloweenItem IDs, one per candy on the board
  std::vector<Vector2Int> pumpkinPositions;
  std::vector<std::shared_ptr<SavedSlot>> savedCandySlots;
  std::vector<int> endlessOrder;  // kept in the file; unused
  std::vector<std::shared_ptr<BattlePassSavedLevel>> battlePassProgress;
  bool firstPlay = true;
  bool allLevelsCleared = false;
  std::int64_t firstPlayTime = 0;  // Unix seconds; 0: never opened
  std::int64_t lastPlayTime = 0;   // kept in the file; unused

  template <class V>
  void Fields(V& v) {
    v("halloweenCurrencyCount", halloweenCurrencyCount);
    v("currentLevelId", currentLevelId);
    v("currentLevelIndex", currentLevelIndex);
    v("itemsOnGrid", itemsOnGrid);
    v("pumpkinPositions", pumpkinPositions);
    v("savedCandySlots", savedCandySlots);
    v("endlessOrder", endlessOrder);
    v("battlePassProgress", battlePassProgress);
    v("firstPlay", firstPlay);
    v("allLevelsCleared", allLevelsCleared);
    v("firstPlayTime", firstPlayTime);
    v("lastPlayTime", lastPlayTime);
  }
};

}  // namespace Game::MiniGame::Halloween
