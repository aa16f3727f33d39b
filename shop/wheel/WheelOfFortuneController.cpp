/*
 * Draws the wheel's segments, stores them as IDs and turns those IDs back into rewards whenever
 * the wheel is read. A spin runs in two steps: SetupSpinResult stores the index of the winning
 * segment, and GiveSpinReward later looks it up, gives the reward and sets the index back to -1.
 * The index is a position in SelectedItems, so the order of that list must hold while a win waits.
 * Each change to the record is followed by a Save.
 */
#include "shop/wheel/WheelOfFortuneController.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/FindById.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "core/utility/OwnRandom.h"
#include "engine/text/Format.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/energy/EnergyManager.h"
#include "shop/AnalyticsController.h"

namespace WheelOfFortune {

namespace {

using Random = OwnRandom::OwnRandom<const WheelOfFortuneReward*>;

// An empty result of the weighted draw becomes null, which callers take as nothing to draw.
const WheelOfFortuneReward* Draw(const WheelOfFortuneController::Rewards& list) {
  return Random::GetRandomByWeights(list).value_or(nullptr);
}

}  // namespace

const WheelOfFortuneData* WheelOfFortuneController::Data() {
  // Looked up until the database is there and then kept; settings passed in through the setter
  // skip the lookup.
  if (!_data)
    if (auto* data = GameData::Instance(); data && data->DatabaseReferences)
      _data = data->DatabaseReferences->WheelOfFortuneData();
  return _data;
}

WheelOfFortuneSaveData* WheelOfFortuneController::Record() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->wheelOfFortuneSaveData().get() : nullptr;
}

void WheelOfFortuneController::Save() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveWheelOfFortuneData();
}

engine::DateTime WheelOfFortuneController::Now() const {
  // Without a time manager the system's UTC clock stands in, so draws can still be stamped.
  return TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
}

const WheelOfFortuneReward* WheelOfFortuneController::Resolve(const std::string& id) {
  const WheelOfFortuneData* data = Data();
  if (!data) return nullptr;
  // The rare list is searched first, so an ID present in both lists gives the rare reward.
  if (auto* rare = FindById(data->RareRewardList, id)) return rare;
  return FindById(data->BasicRewardList, id);
}

WheelOfFortuneController::Rewards WheelOfFortuneController::GetItemsFromSave() {
  Rewards out;
  // Unknown IDs stay in the list as null. Dropping them would shift the later segments and make
  // NextSpinResult point at the wrong one.
  if (WheelOfFortuneSaveData* record = Record())
    for (const std::string& id : record->SelectedItems) out.push_back(Resolve(id));
  return out;
}

// The order of the tests matters: a short or broken wheel is redrawn even while a win waits, but a
// waiting win comes before the cooldown and holds a whole wheel past it.
bool WheelOfFortuneController::ShouldAutoRefreshItems() {
  WheelOfFortuneSaveData* record = Record();
  const WheelOfFortuneData* data = Data();
  if (!record || !data) return false;
  const Rewards saved = GetItemsFromSave();
  if (saved.size() < static_cast<std::size_t>(WheelOfFortuneData::MaxRewardCount)) return true;
  if (std::find(saved.begin(), saved.end(), nullptr) != saved.end()) return true;
  if (record->NextSpinResult >= 0) return false;
  const engine::DateTime now = Now();
  const engine::DateTime drawn = StoredTime::SettleTicks(record->LastAutoRefreshTimeTicks, now);
  // The exact moment counts as due: with a cooldown of 8 hours, a wheel drawn at 09:00 is redrawn
  // from 17:00 on.
  return StoredTime::Elapsed(drawn, now) >= data->AutoRefreshCooldown.ToTimeSpan();
}

bool WheelOfFortuneController::IsSkin(const WheelOfFortuneReward* reward) {
  return reward && reward->RewardType() == WheelOfFortuneReward::WheelRewardType::Skin;
}

// False for null, for a reward that is no skin and when the save data is missing, so a skin then
// counts as not owned.
bool WheelOfFortuneController::Owned(const WheelOfFortuneReward* reward) {
  auto* skin = dynamic_cast<const WheelOfFortuneSkin*>(reward);
  auto* prefs = UserPreferences::Instance();
  return skin && prefs && prefs->skinsData() && prefs->skinsData()->PlayerOwnsSkin(skin->Skin);
}

const WheelOfFortuneReward* WheelOfFortuneController::DrawRare(
    const std::function<bool(const WheelOfFortuneReward*)>& refused) {
  const WheelOfFortuneData* data = Data();
  if (!data) return nullptr;
  // Draws from the full list and throws refused results away, which keeps the weights among the
  // accepted rewards in proportion. An empty draw ends the loop at once, as trying again would not
  // help.
  for (int attempt = 0; attempt < kRareDrawAttempts; ++attempt) {
    const WheelOfFortuneReward* drawn = Draw(data->RareRewardList);
    if (!drawn) break;
    if (!refused(drawn)) return drawn;
  }
  // Every rare skin is owned or on the wheel and the rare list leaves little else: the segment
  // takes a rare reward that is no skin, or a basic one when the rare list has none.
  Rewards plain;
  for (const WheelOfFortuneReward* reward : data->RareRewardList)
    if (reward && !IsSkin(reward)) plain.push_back(reward);
  if (const WheelOfFortuneReward* drawn = Draw(plain)) return drawn;
  Logger::LogWarning(this, "The wheel's rare rewards offer nothing but skins already won or shown; a rare segment "
                           "holds a basic reward instead");
  // Can still be null when the basic list gives nothing, so callers test the result.
  return Draw(data->BasicRewardList);
}

WheelOfFortuneController::Rewards WheelOfFortuneController::GetItems(bool forceRefresh) {
  if (!forceRefresh && !ShouldAutoRefreshItems()) return GetItemsFromSave();
  const WheelOfFortuneData* data = Data();
  WheelOfFortuneSaveData* record = Record();
  // Without settings or a record nothing can be drawn or stored, so even a forced refresh returns
  // the saved content.
  if (!data || !record) return GetItemsFromSave();

  Rewards items;
  items.reserve(WheelOfFortuneData::MaxRewardCount);
  Rewards newSkins;
  for (const WheelOfFortuneReward* reward : data->RareRewardList)
    if (IsSkin(reward) && !Owned(reward)) newSkins.push_back(reward);
  // Each pass adds one rare segment and half of the basic ones. With RareCount 2 and BasicCount 6
  // that is one rare, three basic, one rare, three basic: eight segments. RarePattern in the
  // window's builder follows the same order.
  for (int pass = 0; pass < data->RareCount; ++pass) {
    // While the player lacks a skin of the wheel, the first rare segment is one of them.
    const WheelOfFortuneReward* rare = pass == 0 && !newSkins.empty() ? Draw(newSkins) : DrawRare([&](auto* drawn) {
      return IsSkin(drawn) && (Owned(drawn) || std::find(items.begin(), items.end(), drawn) != items.end());
    });
    // A failed draw adds no null, so the entries can be read for their IDs below. The wheel comes
    // out shorter and the count check reports it.
    if (rare) items.push_back(rare);
    for (int i = 0; i < data->BasicCount / 2; ++i)
      if (const WheelOfFortuneReward* basic = Draw(data->BasicRewardList)) items.push_back(basic);
  }
  if (items.size() != static_cast<std::size_t>(WheelOfFortuneData::MaxRewardCount))
    Logger::LogError(this, engine::Format("The wheel's settings give {0} segments instead of {1}; check its reward lists "
                                          "and counts",
                                          items.size(), WheelOfFortuneData::MaxRewardCount));

  if (record->NextSpinResult >= 0)
    Logger::LogError(this, "The wheel's segments had to be drawn again while a win waited; that win is gone");
  // The segments, the time stamp and the cleared result are written by one Save, because an old
  // result index would point into the new segments.
  record->SelectedItems.clear();
  for (const WheelOfFortuneReward* reward : items) record->SelectedItems.push_back(reward->ID);
  record->LastAutoRefreshTimeTicks = Now().Ticks();
  record->NextSpinResult = -1;
  Save();
  return items;
}

int WheelOfFortuneController::SetupSpinResult() {
  const Rewards items = GetItemsFromSave();
  std::vector<ItemWithWeight<int>> weights;
  // The drawn values are segment positions, not rewards. A missing segment keeps its place with
  // weight 0, so the positions still match SelectedItems.
  for (std::size_t i = 0; i < items.size(); ++i)
    weights.emplace_back(static_cast<int>(i), items[i] ? items[i]->Weight() : 0.0f);
  int index = OwnRandom::OwnRandom<int>::GetRandomIndexByWeights(weights);
  // If the draw lands on a missing segment, the first one that exists is taken, or 0 when there is
  // none. For a missing segment followed by A and B, index 0 becomes 1.
  if (index < static_cast<int>(items.size()) && !items[static_cast<std::size_t>(index)]) {
    auto first = std::find_if(items.begin(), items.end(), [](auto* r) { return r != nullptr; });
    index = first == items.end() ? 0 : static_cast<int>(first - items.begin());
  }
  if (WheelOfFortuneSaveData* record = Record()) {
    record->NextSpinResult = index;
    Save();
  }
  if (index < static_cast<int>(items.size()) && items[static_cast<std::size_t>(index)])
    Logger::LogInfo(this, engine::Format("The wheel stops on segment {0} ({1})", index,
                                         items[static_cast<std::size_t>(index)]->ID));
  return index;
}

int WheelOfFortuneController::NextSpinResult() {
  WheelOfFortuneSaveData* record = Record();
  return record ? record->NextSpinResult : -1;
}

// Returns null and logs both when no win waits and when the stored index names a segment that is
// gone; GiveSpinReward tells the two apart by the index.
const WheelOfFortuneReward* WheelOfFortuneController::GetSpinResultItem() {
  const int index = NextSpinResult();
  if (index < 0) {
    Logger::LogError(this, "Trying to get spin result item, but no reward was selected");
    return nullptr;
  }
  const Rewards items = GetItemsFromSave();
  if (index >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(index)]) {
    Logger::LogError(this, engine::Format("The wheel's unclaimed win names segment {0}, which the wheel does not hold",
                                          index));
    return nullptr;
  }
  return items[static_cast<std::size_t>(index)];
}

void WheelOfFortuneController::Give(const WheelOfFortuneReward& reward) {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return;
  auto* analytics = AnalyticsController::Instance();
  // Skins go to the player's collection and return here; the code below handles rewards that name
  // an item.
  if (const auto* skin = dynamic_cast<const WheelOfFortuneSkin*>(&reward)) {
    if (analytics) analytics->OnWOFSkinRewardClaimed(skin->Skin ? skin->Skin->Name : std::string());
    if (skin->Skin) prefs->skinsData()->TryAddSkin(skin->Skin);
    return;
  }
  const auto* wheelItem = dynamic_cast<const WheelOfFortuneItem*>(&reward);
  const ::Item* item = wheelItem ? wheelItem->_Item : nullptr;
  // Reported before the item test, so a reward without an item still reaches analytics, with an
  // empty name.
  if (analytics) analytics->OnWOFRewardClaimed(EnumName(reward.rarity), item ? item->Name : std::string(), reward.Amount);
  if (!item) {
    Logger::LogError(this, "The wheel's reward " + reward.ID + " names no item; nothing was given");
    return;
  }
  switch (item->Type()) {
    case ItemType::HALLOWEEN_HAMMER:
      prefs->halloweenSaveData()->halloweenCurrencyCount += reward.Amount;
      prefs->SaveHalloween();
      break;
    case ItemType::CURRENCY:
      if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->AddCurrency(item->CurrencyType(), reward.Amount);
      // Energy was just added, so the energy managers found are asked to try their full-energy
      // notification.
      if (item->CurrencyType() == CurrencyType::ENERGY)
        for (auto* energy : engine::FindObjectsOfType<GamePlay::Energy::EnergyManager>())
          energy->TryAddFullEnergyNotification();
      break;
    default: {
      // Chests, wands, bags and the rest wait behind the received-items button, as many as the
      // segment shows.
      SpawnerData& spawner = *prefs->spawnerData();
      // One entry is added per unit, so an Amount of 3 queues three items, and the queue is
      // written once after the loop.
      for (int i = 0; i < reward.Amount; ++i) spawner.AddItem(item, false);
      spawner.Save();
      break;
    }
  }
}

// The won skin is still on the wheel when this is called, so it is refused along with the owned
// skins.
const WheelOfFortuneReward* WheelOfFortuneController::GetRandomRareReward(const Rewards& onWheel) {
  return DrawRare([&](auto* drawn) {
    return IsSkin(drawn) && (Owned(drawn) || std::find(onWheel.begin(), onWheel.end(), drawn) != onWheel.end());
  });
}

void WheelOfFortuneController::GiveSpinReward() {
  WheelOfFortuneSaveData* record = Record();
  if (!record) return;
  const WheelOfFortuneReward* reward = GetSpinResultItem();
  if (!reward) {
    // A result that names no segment can never be claimed; it must not hold the wheel for ever.
    if (record->NextSpinResult >= 0) {
      record->NextSpinResult = -1;
      Save();
    }
    return;
  }
  const int index = record->NextSpinResult;
  // Given before the stored result is cleared, so a failure to find the reward above gives nothing
  // and a win is not cleared unpaid.
  Give(*reward);
  Logger::LogInfo(this, "Gave the wheel's win " + reward->ID);
  if (IsSkin(reward)) {
    // The won skin's segment takes another rare reward in its place; the others stay put.
    const Rewards onWheel = GetItemsFromSave();
    if (const WheelOfFortuneReward* replacement = GetRandomRareReward(onWheel)) {
      auto& ids = record->SelectedItems;
      // The new ID goes in at the winning index and the old one, pushed one place on, is erased.
      // For index 3 the old ID moves to 4 and is removed, so the count and the other positions
      // stay the same.
      ids.insert(ids.begin() + index, replacement->ID);
      ids.erase(ids.begin() + index + 1);
      needRefresh = true;
    }
  }
  // Cleared after the segment is replaced, so one Save writes both. Without a replacement the won
  // skin keeps its segment.
  record->NextSpinResult = -1;
  Save();
}

}  // namespace WheelOfFortune
