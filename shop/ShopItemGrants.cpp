/*
 * Pays one reward according to its type: items go into the spawner data, experience into the
 * player data, and currency through the currency manager. Without preferences nothing is paid, and
 * a type that has no case here pays nothing.
 */
#include "shop/ShopItemGrants.h"

#include "core/Logger.h"
#include "core/database/content/Currency.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/Reward.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/energy/EnergyManager.h"

namespace ShopItemGrants {

namespace {

// Without a currency manager the amount is dropped silently.
void AddCurrency(CurrencyType type, int amount) {
  if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->AddCurrency(type, amount);
}

// The energy-full reminder follows every change of the energy balance.
void ReplanEnergyReminder() {
  for (auto* energy : engine::FindObjectsOfType<GamePlay::Energy::EnergyManager>()) energy->TryAddFullEnergyNotification();
}

}  // namespace

void Grant(const Rewards::Reward& reward) {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return;
  PlayerData& player = *prefs->playerData();
  using Rewards::RewardType;
  switch (reward.Type()) {
    case RewardType::ITEM: {
      auto& spawner = *prefs->spawnerData();
      // One entry is added per unit, and the spawner data is saved once after the last of them.
      for (int i = 0; i < reward.CountOfItemsOnBuy(); ++i) spawner.AddItem(reward.ItemToGive(), false);
      spawner.Save();
      break;
    }
    case RewardType::EXPERIENCE:
      player._Experience += reward.ExperienceValue();
      prefs->SavePlayerData();
      break;
    case RewardType::CURRENCY:
      if (!reward.Currency()) {
        engine::Log::Error("[ShopController]A shop reward pays currency but names none; nothing was paid");
        break;
      }
      AddCurrency(reward.Currency()->Type, reward.CurrencyValue());
      if (reward.Currency()->Type == CurrencyType::ENERGY) ReplanEnergyReminder();
      break;
    case RewardType::MAX_ENERGY: {
      // The maximum rises first, so the top-up is measured against the new one: with a maximum of
      // 50, a reward of 10 and 30 energy, the maximum becomes 60 and 30 is added. Energy already
      // at or above the new maximum is left alone.
      player._energyMax += reward.MaxEnergyValue();
      const int energy = Currencies::CurrencyManager::Instance()
                             ? Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::ENERGY)
                             : 0;
      if (energy < player._energyMax) AddCurrency(CurrencyType::ENERGY, player._energyMax - energy);
      // Planned again even when no energy was added, because the maximum itself has moved.
      ReplanEnergyReminder();
      break;
    }
    default:
      break;
  }
}

}  // namespace ShopItemGrants
