#pragma once
// RewardType: what kind of thing a reward pays.
namespace Rewards {

// Saved as its number; there is no 4.
enum class RewardType : int {
  ITEM = 0,
  EXPERIENCE = 1,
  CURRENCY = 2,
  CHEST = 3,
  MAX_ENERGY = 5,
  MINIGAME = 6,
  SKIN = 7,
  HALLOWEEN_MINIGAME = 8,
};

}  // namespace Rewards
