#include "progression/currencies/CurrencyManager.h"

#include <cstdint>
#include <limits>

#include "board/mergescreen/MergeScreenLinks.h"
#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/FindById.h"
#include "engine/core/Log.h"
#include "progression/currencies/CurrencySeams.h"

namespace Currencies {

namespace {
constexpr const char* kNotInSave = "Currency of this type is not in player save!";
constexpr const char* kCannotBuy = "Cannot buy. Not enough money or currency not in player save";

std::string CurrencyNumber(CurrencyType type) { return std::to_string(static_cast<int>(type)); }

// A balance plus `count` that an int can hold; none when the sum would not fit.
std::optional<int> CheckedSum(int balance, int count) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + count;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(sum);
}

void SavePlayer() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SavePlayerData();
}
}  // namespace

void CurrencyManager::Start() { GameAction::AddCurrencyWithVisuals.Add(this, &CurrencyManager::AddCurrencyWithVisuals); }

void CurrencyManager::OnDestroy() {
  GameAction::AddCurrencyWithVisuals.Remove(this, &CurrencyManager::AddCurrencyWithVisuals);
}

std::shared_ptr<PlayerData::CurrencySave> CurrencyManager::FindEntry(CurrencyType currencyType) const {
  auto* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->playerData()) return nullptr;
  for (const auto& entry : prefs->playerData()->_Currency)
    if (entry && entry->_Type == currencyType) return entry;
  return nullptr;
}

void CurrencyManager::AddCurrency(CurrencyType currencyType, int count) {
  auto entry = FindEntry(currencyType);
  if (!entry) {
    // Nothing to add to: a reward into a missing balance would vanish silently otherwise.
    engine::Log::Error(std::string(kNotInSave) + " (type " + CurrencyNumber(currencyType) + ", " + std::to_string(count) +
                       " not added)");
    return;
  }
  const std::optional<int> sum = CheckedSum(entry->_Count, count);
  if (!sum) {
    // A wrapped balance would turn a fortune into a debt; the grant is refused instead.
    engine::Log::Error("Currency balance would overflow (type " + CurrencyNumber(currencyType) + ", balance " +
                       std::to_string(entry->_Count) + ", " + std::to_string(count) + " not added)");
    return;
  }
  entry->_Count = *sum;
  SavePlayer();
  GameAction::CurrencyUIShouldRefresh.Invoke(currencyType);
  if (count >= 0) GameAction::CurrencyAdded.Invoke(currencyType, count);
}

void CurrencyManager::AddCurrencyWithParticle(CurrencyType currencyType, int count, engine::Vec3 position) {
  AddCurrency(currencyType, count);
  ShowCurrencyParticle(currencyType, position);
}

void CurrencyManager::ShowCurrencyParticle(CurrencyType currencyType, engine::Vec3 position) {
  if (auto* visuals = CurrencyVisuals()) visuals->ShowCurrencyPartilce(currencyType, position);
}

bool CurrencyManager::CanBuyForCurrency(CurrencyType currencyType, int count) {
  if (count < 0) {
    // Spending a negative amount would pay the player instead.
    engine::Log::Error("Cannot buy for a negative amount (type " + CurrencyNumber(currencyType) + ", " +
                       std::to_string(count) + ")");
    return false;
  }
  auto entry = FindEntry(currencyType);
  if (!entry) {
    engine::Log::Error(kNotInSave);
    return false;
  }
  // Wide enough that no count can wrap the difference round.
  const bool canBuy = static_cast<std::int64_t>(entry->_Count) - count >= 0;
  if (!canBuy && currencyType == CurrencyType::ENERGY) GameAction::OnNoEnergy.Invoke();
  return canBuy;
}

bool CurrencyManager::BuyForCurrency(CurrencyType currencyType, int count, bool withUIRefreshInstant) {
  if (!CanBuyForCurrency(currencyType, count)) {
    engine::Log::Error(kCannotBuy);
    return false;
  }
  auto entry = FindEntry(currencyType);
  entry->_Count -= count;
  SavePlayer();
  if (withUIRefreshInstant) GameAction::CurrencyUIShouldRefresh.Invoke(currencyType);
  return true;
}

void CurrencyManager::AddCurrencyWithVisuals(CurrencyType currencyType, int count, engine::Vec3 startPosition,
                                             engine::Vec3 targetPosition) {
  AddCurrency(currencyType, count);
  if (auto* visuals = CurrencyVisuals()) visuals->OnCurrencyGivenToUser(currencyType, count, startPosition, targetPosition);
  if (currencyType == CurrencyType::STARS) CurrencySeams::CheckCanBuyFurniture();
}

int CurrencyManager::GetCurrencyCount(CurrencyType currencyType) const {
  auto entry = FindEntry(currencyType);
  return entry ? entry->_Count : 0;
}

std::pair<bool, std::pair<int, int>> CurrencyManager::CanShowSoldItemsPanel() {
  const auto [coins, energy] = CalculateCurrencyFromSoldItems();
  if (coins <= 0) {
    // The emptied backpack reaches its file together with the energy paid for it, so a quit in
    // between can neither lose the items unpaid nor pay for them twice.
    ClearBackpack();
    if (auto* prefs = UserPreferences::Instance()) prefs->SaveGrids();
    AddCurrency(CurrencyType::ENERGY, energy);
  }
  return {coins > 0, {coins, energy}};
}

std::pair<int, int> CurrencyManager::CalculateCurrencyFromSoldItems() const {
  int coins = 0;
  int energy = 0;
  auto* prefs = UserPreferences::Instance();
  auto* data = GameData::Instance();
  if (!prefs || !prefs->gridsSave() || !prefs->gridsSave()->_BackpackGridTileSave || !data ||
      !data->DatabaseReferences)
    return {coins, energy};
  const auto* items = data->DatabaseReferences->ItemContainer();
  const auto* prices = data->DatabaseReferences->ItemPrices();
  for (const auto& row : prefs->gridsSave()->_BackpackGridTileSave->_GridTilesForSave) {
    if (!row || row->_State != Grids::BackpackGridTileState::ITEM) continue;
    const Item* item = items ? FindById(items->Items, row->_ItemID) : nullptr;
    if (!item) {
      // An item removed from the content is worth nothing; the row is still emptied with the rest.
      engine::Log::Warning("[" + name() + "]Backpack item " + row->_ItemID + " is not in the content; it sells for nothing.");
      continue;
    }
    if (item->Type() == ItemType::CURRENCY) {
      if (item->CurrencyType() == CurrencyType::SOFT) coins += item->CurrencyToGive();
      else if (item->CurrencyType() == CurrencyType::ENERGY) energy += item->CurrencyToGive();
    } else if (prices) {
      coins += prices->GetItemPrice(item);
    }
  }
  return {coins, energy};
}

void CurrencyManager::ClearBackpack() {
  auto* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->gridsSave() || !prefs->gridsSave()->_BackpackGridTileSave) return;
  for (const auto& row : prefs->gridsSave()->_BackpackGridTileSave->_GridTilesForSave)
    if (row && row->_State == Grids::BackpackGridTileState::ITEM) row->_State = Grids::BackpackGridTileState::EMPTY;
  // A backpack on screen still holds the sold items and would write them back with its next
  // change: it follows the emptied rows at once.
  MergeScreenLinks::Call(MergeScreenLinks::Current().backpackSetup);
}

void CurrencyManager::PayForSoldItems(int coins, int energy) {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveGrids();
  AddCurrency(CurrencyType::SOFT, coins);
  AddCurrency(CurrencyType::ENERGY, energy);
}

}  // namespace Currencies
