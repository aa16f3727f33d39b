/*
 * Fills the out-of-energy popup when it starts: the refill count saved for the player picks the
 * first offer from the tuning's table, while the second is set on the component. An offer without
 * an item is hidden, so the popup still opens with whatever is left. After raising ShowEvents it
 * reports the event with the prioritised quest's name, then raises the shown count and writes the
 * player file.
 */
#include "shop/offers/NoEnergy.h"

#include "core/Logger.h"
#include "core/database/content/Quest.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/GameObject.h"
#include "progression/quests/QuestManager.h"
#include "shop/AnalyticsController.h"

namespace {

// The quest on the merge screen the energy ran out over; "" when none is prioritised.
std::string PrioritizedQuestName() {
  auto* quests = engine::FindObjectOfType<Quests::QuestManager>();
  if (!quests || !quests->PrioritizedWhimQuest() || !quests->PrioritizedWhimQuest()->_Quest) return "";
  return quests->PrioritizedWhimQuest()->_Quest->Name;
}

}  // namespace

const ShopItem* NoEnergy::GetHardCurrencyItem(const std::vector<NoEnergyHardCurrencyRefill>& rows, int refillsBought) {
  const ShopItem* chosen = nullptr;
  // No early exit: a later matching row replaces an earlier one, so the rows must be sorted by
  // rising threshold. With thresholds 0, 3 and 10 and 4 refills bought, rows 0 and 3 match and the
  // item of row 3 is returned.
  for (const NoEnergyHardCurrencyRefill& row : rows)
    if (row.minNoEnergyPanelShows <= refillsBought) chosen = row.item;
  return chosen;
}

void NoEnergy::SetupCard(UI_ShopItemNoEnergy* card, const ShopItem* item) {
  if (!card) return;
  card->gameObject()->SetActive(item != nullptr);
  if (item) card->Setup(item);
}

void NoEnergy::Start() {
  auto* prefs = UserPreferences::Instance();
  // Without loaded preferences the player counts as having bought no refills and gets the entry
  // offer.
  const int bought = prefs ? prefs->playerData()->_boughtEnergyForHardCurrencyCount : 0;
  const ShopItem* first = GetHardCurrencyItem(LoadedTuning().noEnergyHardCurrencyRefills(), bought);
  if (!first)
    Logger::LogWarning(this, "No hard-currency refill row applies to " + std::to_string(bought) +
                                 " refills bought; the tuning's refill table needs a row from 0. Only the second offer is shown");
  SetupCard(firstBuyShopItem.get(), first);
  if (!secondItem) Logger::LogWarning(this, "The out-of-energy popup has no second offer");
  SetupCard(secondBuyShopItem.get(), secondItem);
  ShowEvents.Invoke();
  // Reported and counted even when no whim quest is prioritised: the text then names none.
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnEnergyDepleted(PrioritizedQuestName());
  // Without preferences the popup works as usual, but this showing is not counted.
  if (!prefs) return;
  prefs->playerData()->_energyPanelShownCount += 1;
  prefs->SavePlayerData();
}

void NoEnergy::Hide() { HideEvents.Invoke(); }

void NoEnergy::Close() { engine::Object::Destroy(gameObject()); }
