/*
 * Fills the callback slots of the merge screen, the board, the screens and the info strip with
 * calls into the backpack and the treasure bag. A callback looks its target up when it runs,
 * through the game manager or the saved player data, so registration can come before either
 * exists. When the lookup finds nothing, the callback does nothing or answers false, nullopt or
 * zeros.
 */
#include "app/BackpackLinks.h"

#include "board/BoardLinks.h"
#include "board/backpack/BackpackManager.h"
#include "board/items/ItemManager.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "board/treasurebag/TreasureBagManager.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "progression/GameManager.h"
#include "screens/infostrip/InfoStripLinks.h"
#include "screens/ui/ScreenSeams.h"

namespace app {

namespace {

// Looked up afresh on each call and never cached, so no callback holds a pointer from an earlier
// game manager.
MergingController* Screen() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->worldMergingController() : nullptr;
}

BackpackManager* Backpack() {
  MergingController* screen = Screen();
  return screen ? screen->backpackManager() : nullptr;
}

TreasureBagManager* TreasureBagPanel() {
  MergingController* screen = Screen();
  return screen ? screen->treasureBagManager() : nullptr;
}

TreasureBagController* TreasureBagOfGame() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->treasureBagController() : nullptr;
}

// The treasure bag shows what it would give only while it is in the game and shown.
bool TreasureBagShown() {
  const GameData* data = GameData::Instance();
  const auto* settings = data && data->DatabaseReferences ? data->DatabaseReferences->TreasureBagSettings() : nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  const PlayerData* player = prefs ? prefs->playerData().get() : nullptr;
  // The order matters: each pointer is tested before it is read, and a missing one counts as not
  // shown.
  return settings && settings->IsEnabled() && player && player->_TreasureBag && player->_TreasureBag->IsUnlocked();
}

}  // namespace

void RegisterBackpackLinks() {
  MergeScreenLinks& screen = MergeScreenLinks::Current();
  screen.backpackSetup = [] {
    if (BackpackManager* backpack = Backpack()) backpack->Setup();
  };
  screen.backpackShow = [](bool show) {
    if (BackpackManager* backpack = Backpack()) backpack->Show(show);
  };
  screen.treasureBagSetup = [] {
    if (TreasureBagManager* bag = TreasureBagPanel()) bag->Setup();
  };
  screen.treasureBagClicked = [] {
    if (TreasureBagManager* bag = TreasureBagPanel()) bag->OnTreasureBagClicked();
  };

  UI::ScreenSeams& seams = UI::ScreenSeams::Get();
  seams.storeInBackpack = [](ItemManager* item) {
    auto* gm = GamePlay::GameManager::Instance.get();
    BackpackMergingGridController* grid = gm ? gm->backpackMergingGridController() : nullptr;
    // False means either that there is no grid or that StoreItem refused; the caller cannot tell
    // which.
    return grid && grid->StoreItem(item);
  };
  seams.handToTreasureBag = [](ItemManager* item) {
    TreasureBagController* bag = TreasureBagOfGame();
    // On false, neither HandleItem nor OnItemReadyToPick has run.
    if (!item || !bag || !bag->CanHandleThatItem(item)) return false;
    bag->HandleItem(item);
    // The item is used again here, so HandleItem must leave it alive until this call is done.
    item->OnItemReadyToPick(false);
    return true;
  };

  BoardLinks::Current().treasureValueOf = [](const Item* item) -> std::optional<int> {
    TreasureBagController* bag = TreasureBagOfGame();
    // No value is nullopt, so a tier value of 0 stays distinct from an item the bag does not take.
    if (!bag || !TreasureBagShown() || !bag->CanHandleThatItem(item)) return std::nullopt;
    return bag->GetTierValue(item, bag->IsRareItem(item));
  };

  // The strip under the grid shows the treasure bag's meter from the saved bag.
  UI::Info::InfoStripLinks::Current().treasureBagProgress = []() -> std::pair<int, int> {
    UserPreferences* prefs = UserPreferences::Instance();
    const PlayerData* player = prefs ? prefs->playerData().get() : nullptr;
    // A missing save or bag gives a maximum of 0, so a reader that divides points by the maximum
    // must check for it.
    if (!player || !player->_TreasureBag) return {0, 0};
    return {player->_TreasureBag->Points(), player->_TreasureBag->MaxPoints()};
  };
}

}  // namespace app
