#pragma once
// WheelOfFortune::WheelOfFortuneController: the wheel of fortune's content and its spins. The
// eight segments are drawn by weight from the rare and the basic rewards, rare and basic
// interleaved, and replaced when the wheel opens after its cooldown, when a refresh is bought or
// when a won skin leaves its segment. A spin's result is drawn by weight before the wheel turns
// and kept in the wheel's file until the player claims it, so a game that ends in between
// offers the same win again.
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "core/database/content/WheelOfFortuneData.h"
#include "engine/time/DateTime.h"

struct WheelOfFortuneSaveData;

namespace WheelOfFortune {

class WheelOfFortuneController : public Singleton<WheelOfFortuneController> {
 public:
  using Rewards = std::vector<const WheelOfFortuneReward*>;

  // A rare draw that keeps landing on refused skins gives up after this many tries.
  static constexpr int kRareDrawAttempts = 32;

  // The wheel's settings: the configuration's unless a test set others.
  const WheelOfFortuneData* Data();
  void Data(const WheelOfFortuneData* data) { _data = data; }

  // The wheel's content in segment order, drawn anew when forced or when ShouldAutoRefreshItems
  // says so (and then stamped and written).
  Rewards GetItems(bool forceRefresh);
  // A segment the content no longer has, fewer than eight segments, or the cooldown passed since
  // the last draw. A win waiting to be claimed keeps a whole wheel as it is.
  bool ShouldAutoRefreshItems();
  // The saved content as it stands; a segment the content no longer has reads as none.
  Rewards GetItemsFromSave();
  Rewards GetSelectedItems() { return GetItemsFromSave(); }

  // Draws the segment the coming spin stops on by the segments' weights, keeps it in the wheel's
  // file and gives its index.
  int SetupSpinResult();
  // The index of the win waiting to be claimed; -1 when there is none.
  int NextSpinResult();
  // The drawn reward, or none (logged) when no spin result waits.
  const WheelOfFortuneReward* GetSpinResultItem();
  // Gives the drawn reward, replaces a won skin's segment with another rare reward, and clears
  // the result.
  void GiveSpinReward();

  // A won skin's segment was replaced: the wheel on screen must be drawn again.
  bool needRefresh = false;

 private:
  WheelOfFortuneSaveData* Record();
  void Save();
  engine::DateTime Now() const;
  const WheelOfFortuneReward* Resolve(const std::string& id);
  // A rare reward not refused by `refused`, by weight; after kRareDrawAttempts refusals a rare
  // reward that is no skin, and without one a basic reward.
  const WheelOfFortuneReward* DrawRare(const std::function<bool(const WheelOfFortuneReward*)>& refused);
  // A rare reward for a won skin's segment: no skin on the wheel or owned.
  const WheelOfFortuneReward* GetRandomRareReward(const Rewards& onWheel);
  static bool IsSkin(const WheelOfFortuneReward* reward);
  static bool Owned(const WheelOfFortuneReward* reward);
  void Give(const WheelOfFortuneReward& reward);

  const WheelOfFortuneData* _data = nullptr;
};

}  // namespace WheelOfFortune
