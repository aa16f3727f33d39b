/*
 * Runs one coroutine per start that waits for the tutorial, checks the player's save, finds or
 * creates the pack's record and raises OnStarterPackShown while the window is open. The popup
 * itself is left to the listeners of that action.
 */
#include "shop/offers/StarterPackManager.h"

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/content/ShopItemPack.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/TimeManager.h"
#include "shop/offers/StarterPackRecord.h"

void StarterPackManager::Start() {
  if (!starterPack) {
    Logger::LogError(this, "No starter pack is set; the offer is never made");
    return;
  }
  StartRoutine(TryShowStarterPackPanelRoutine());
}

engine::Routine StarterPackManager::TryShowStarterPackPanelRoutine() {
  co_await engine::WaitUntil([this] {
    auto* prefs = UserPreferences::Instance();
    return prefs && prefs->tutorialSaveData()->TutorialIsCompleted(EnumName(_showStarterPackAfterTutorialCompleted));
  });
  co_await engine::WaitForSeconds(kDelaySeconds);
  auto* prefs = UserPreferences::Instance();
  if (!prefs || !TimeManager::Instance) co_return;
  const PlayerData& player = *prefs->playerData();
  if (player._starterPackBought) co_return;
  // Checked once per start: with a threshold of 3, a player at 2 ends the routine here, and
  // reaching 3 later makes no offer until the next start.
  if (player._energyPanelShownCount < LoadedTuning().energyPanelShownCountToShowStarterPack()) co_return;
  auto record = Shop::StarterPack::FindRecord(*starterPack);
  co_await TimeManager::Instance->WaitForValidTime();
  // Created only after the wait for valid time, because the stamp written here fixes when the
  // window ends.
  if (!record) {
    record = Shop::StarterPack::CreateRecord(*starterPack);
    co_await TimeManager::Instance->WaitForValidTime();
  }
  if (!record) co_return;
  // Exactly nothing left still counts as within the window.
  if (Shop::StarterPack::RemainingSeconds(*starterPack, *record) >= 0) GameAction::OnStarterPackShown.Invoke();
}
