/*
 * Builds a small world in which wheel tests choose the content, the saved state and the time.
 * WheelWorld starts a test engine, empties the static action lists and points the wheel controller
 * at its own `data`. AddItem, AddSkin and SampleLists fill that data, OnWheel writes a chosen
 * wheel into the save record, and Later moves the clocks. Tests then call the controller and
 * compare the record in memory, the file on disk and the balances.
 */
#pragma once
// What the wheel's tests share: the shipped content with the save gate open, valid network time,
// a player with balances, and wheel settings made in code from the content's items and skins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/WheelOfFortuneData.h"
#include "core/save/UserPreferences.h"
#include "engine/sdk/Analytics.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/wheel/WheelOfFortuneActions.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace wheeltest {

using WheelOfFortune::WheelOfFortuneController;
using WheelOfFortune::WheelOfFortuneData;
using WheelOfFortune::WheelOfFortuneItem;
using WheelOfFortune::WheelOfFortuneReward;
using WheelOfFortune::WheelOfFortuneSkin;
using Rarity = WheelOfFortuneReward::WheelRewardRarity;

// Member order matters: the engine comes first because the time rig is made from it, and being
// first it is also destroyed last. The controller gets the address of `data`, so a WheelWorld must
// stay alive while the wheel is in use.
struct WheelWorld {
  testsupport::TestEngine t;
  testsupport::TimeRig rig = testsupport::MakeTimeValid(t);
  WheelOfFortuneData data;
  // Owns the rewards. The lists in `data` hold plain pointers to them, so nothing may be taken out
  // of here while the wheel uses those lists.
  std::vector<std::unique_ptr<WheelOfFortuneReward>> rewards;

  WheelWorld() {
    // The action lists are static and outlive a test. They are emptied here and again in the
    // destructor, so handlers from one test do not run in another.
    GameAction::ClearAll();
    ShopActions::ClearAll();
    WheelOfFortune::WheelOfFortuneActions::ClearAll();
    // Tests compare the whole event list, so it has to start empty.
    engine::Analytics().Clear();
    GameData::Instance();
    Prefs().canSave(true);
    Prefs().playerData()->FirstSetupCurrency(100, 10, 20);
    Prefs().playerData()->_energyMax = 20;
    Currencies::CurrencyManager::Instance();
    data.AutoRefreshCooldown = TimeData(24, 0, 0);
    Wheel().Data(&data);
  }
  ~WheelWorld() {
    GameAction::ClearAll();
    ShopActions::ClearAll();
    WheelOfFortune::WheelOfFortuneActions::ClearAll();
  }

  UserPreferences& Prefs() { return *UserPreferences::Instance(); }
  WheelOfFortuneController& Wheel() { return *WheelOfFortuneController::Instance(); }
  // The live record in memory. Tests change it to set up a state, and those changes are not in the
  // file until something saves.
  WheelOfFortuneSaveData& Record() { return *Prefs().wheelOfFortuneSaveData(); }
  int Balance(CurrencyType type) { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(type); }
  // Reads the record back from disk, so a check on it proves that the wheel really saved. Test for
  // a value before using it.
  std::optional<WheelOfFortuneSaveData> File() {
    return testsupport::ReadSavedFile<WheelOfFortuneSaveData>(t.dataDir() / "wheelOfFortuneData.dat");
  }

  // Gives null for an unknown id, and AddItem stores that null in the reward unchecked, so ids
  // must exist in the shipped content.
  static const Item* ItemById(const std::string& id) {
    for (const Item* item : GameData::Instance()->DatabaseReferences->ItemContainer()->Items)
      if (item->ID == id) return item;
    return nullptr;
  }
  static const NPCSkins* SkinById(const std::string& id) {
    for (const NPCSkins* skin : GameData::Instance()->DatabaseReferences->NPCSkinsContainer()->Items)
      if (skin->ID == id) return skin;
    return nullptr;
  }
  // The rarity picks the list: Rare goes to the rare rewards, anything else to the basic ones.
  const WheelOfFortuneReward* AddItem(const std::string& id, const std::string& item, int amount, float weight,
                                      Rarity rarity) {
    auto reward = std::make_unique<WheelOfFortuneItem>();
    reward->ID = id;
    reward->_Item = ItemById(item);
    reward->Amount = amount;
    reward->_Weight = weight;
    reward->rarity = rarity;
    rewards.push_back(std::move(reward));
    // `reward` is empty after the move, so the pointer is taken from the vector. It stays valid
    // when the vector grows, because only the unique_ptrs move and not the rewards.
    auto* added = rewards.back().get();
    (rarity == Rarity::Rare ? data.RareRewardList : data.BasicRewardList).push_back(added);
    return added;
  }
  // Skins are always rare here and have no amount to set.
  const WheelOfFortuneReward* AddSkin(const std::string& id, const std::string& skin, float weight) {
    auto reward = std::make_unique<WheelOfFortuneSkin>();
    reward->ID = id;
    reward->Skin = SkinById(skin);
    reward->_Weight = weight;
    reward->rarity = Rarity::Rare;
    rewards.push_back(std::move(reward));
    data.RareRewardList.push_back(rewards.back().get());
    return rewards.back().get();
  }
  // Two skins and two plain rare rewards, and five basic ones.
  void SampleLists() {
    // The ids skin-a and skin-b name the wheel's rewards, skin-summer and skin-winter the skins
    // they give. Ownership is checked by the latter.
    AddSkin("skin-a", "skin-summer", 1);
    AddSkin("skin-b", "skin-winter", 3);
    AddItem("rare-gems", "gems-3", 15, 2, Rarity::Rare);
    AddItem("rare-chest", "chest-gems", 1, 2, Rarity::Rare);
    AddItem("coins", "coins-2", 25, 5, Rarity::Normal);
    AddItem("energy", "energy-2", 10, 5, Rarity::Normal);
    AddItem("gems", "gems-2", 3, 2, Rarity::Normal);
    AddItem("chest", "chest-coins", 3, 1, Rarity::Normal);
    AddItem("seed", "flowers-1", 2, 1, Rarity::Normal);
  }
  // A null entry becomes "(none)", so a wheel with a missing reward fails the comparison readably
  // instead of crashing.
  std::vector<std::string> Ids(const WheelOfFortuneController::Rewards& list) {
    std::vector<std::string> out;
    for (auto* r : list) out.push_back(r ? r->ID : "(none)");
    return out;
  }
  // The game clock (network time, and the device clock with it) moves on.
  void Later(double seconds) {
    // Both clocks move by the same amount, so that network and device time still agree. The step
    // afterwards lets the engine run a frame with the new time.
    t.monotonicClock().Advance(seconds);
    t.deviceClock().AdvanceSeconds(seconds);
    t.Step();
  }
  // Puts `ids` on the wheel as if drawn now.
  void OnWheel(std::vector<std::string> ids) {
    // Only the record in memory is changed, and the ids are not checked, which lets tests put in
    // unknown ones or too few. A pending win has to be set after this call, since it resets the
    // result to -1.
    Record().SelectedItems = std::move(ids);
    Record().LastAutoRefreshTimeTicks = TimeManager::Instance->GetActualTime().Ticks();
    Record().NextSpinResult = -1;
  }
};

}  // namespace wheeltest
