#pragma once
// CurrencyManager: the one place that adds to, tests and spends the player's balances. The
// balances are the player record's; every change writes the player file at once and is
// announced on the hub, so counters, generators and quest lists follow.
#include <memory>
#include <optional>
#include <utility>

#include "core/Singleton.h"
#include "core/save/records/PlayerData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "progression/currencies/CurrencyVisuals.h"

namespace Currencies {

class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  // Set in the scene; without it grants change the balance but show nothing.
  engine::Ref<Currencies::CurrencyVisuals> _CurrencyVisuals;
  Currencies::CurrencyVisuals* CurrencyVisuals() const { return _CurrencyVisuals.get(); }

  void Start() override;
  void OnDestroy() override;

  // Adds `count` (any sign), writes the player file, raises CurrencyUIShouldRefresh and, for a
  // count of 0 or more, CurrencyAdded. A type the record has no balance for, or a sum an int
  // cannot hold, is logged as an error and changes nothing.
  void AddCurrency(CurrencyType currencyType, int count);
  void AddCurrencyWithParticle(CurrencyType currencyType, int count, engine::Vec3 position);
  void ShowCurrencyParticle(CurrencyType currencyType, engine::Vec3 position);
  // Whether the balance covers `count`. A short ENERGY balance raises OnNoEnergy first; a
  // negative count is an error and never covered.
  bool CanBuyForCurrency(CurrencyType currencyType, int count);
  // Spends `count` when the balance covers it and writes the player file; the counter is told
  // only when `withUIRefreshInstant` (the caller refreshes it later otherwise).
  bool BuyForCurrency(CurrencyType currencyType, int count, bool withUIRefreshInstant);
  // AddCurrency with the flying icons; stars also re-check the furniture on offer.
  void AddCurrencyWithVisuals(CurrencyType currencyType, int count, engine::Vec3 startPosition,
                              engine::Vec3 targetPosition);
  // The balance; 0 for a type the record has none for.
  int GetCurrencyCount(CurrencyType currencyType) const;

  // After a world switch: (coins > 0, (coins, energy)) for what the backpack is worth. With no
  // coins to show, the backpack's items are taken out and the energy paid at once here.
  std::pair<bool, std::pair<int, int>> CanShowSoldItemsPanel();
  // (coins, energy) the backpack's items are worth.
  std::pair<int, int> CalculateCurrencyFromSoldItems() const;
  // Every backpack row holding an item becomes empty (its item id stays) and a backpack on
  // screen is rebuilt from the rows; nothing is written.
  void ClearBackpack();
  // The end of a sale the items-sold popup showed: the emptied backpack goes to its file and the
  // coins and energy are paid, so a restart can neither bring the items back nor lose the pay.
  void PayForSoldItems(int coins, int energy);

 private:
  std::shared_ptr<PlayerData::CurrencySave> FindEntry(CurrencyType currencyType) const;
};

}  // namespace Currencies
