/*
 * Leads the player from the home screen to a chest on the board and waits until it has dropped
 * enough items. The chest may be in the received-items queue, on the open board or in the saved
 * grid; CreateTutorial looks in these places first, so a resumed run neither queues a second chest
 * nor asks for a placement already made. Drops arrive as GameAction events that lower
 * _itemDropCount, and the last wait watches that counter. Failed steps abandon the tutorial and
 * return.
 */
#include "screens/tutorial/TutorialControllerChest.h"

#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/SpawnerData.h"
#include "progression/GameManager.h"
#include "progression/levels/UILevel.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/ui/UIController.h"

namespace {

// How long the merge screen may take to come up after the merge button's tap.
constexpr float kScreenGraceSeconds = 5;

// Gives null for a hidden merge screen, which is what sends WantedChestOnGrid to the saved grid
// while the player is at home.
MergingController* Screen() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

// Missing preferences or spawner data count as an empty queue, so callers need no separate null
// case.
bool QueueEmpty() {
  auto* prefs = UserPreferences::Instance();
  const auto& spawner = prefs ? prefs->spawnerData() : nullptr;
  return !spawner || spawner->SpawnerSavableObjects().empty();
}

}  // namespace

// The handler lowers the counter on every chest drop while this component is enabled, even before
// the chest step, which is why CreateTutorial sets the count only just before that step.
void TutorialControllerChest::OnEnable() {
  TutorialController::OnEnable();
  GameAction::ItemDropedFromChest.Add(this, &TutorialControllerChest::ItemDropedFromChest);
}

void TutorialControllerChest::OnDisable() {
  TutorialController::OnDisable();
  GameAction::ItemDropedFromChest.Remove(this, &TutorialControllerChest::ItemDropedFromChest);
}

void TutorialControllerChest::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

void TutorialControllerChest::OnSaveLoaded() {
  UI_Actions::ShowHomeButtons.Invoke(true);
  DisableAllRaycastTargets({});
}

// Asks the live grid when the screen is open, since the save may lag behind it, and otherwise
// scans the saved tiles by item ID. An open screen without a grid also falls through to the save.
// With no wanted item or no saved grid the answer is false.
bool TutorialControllerChest::WantedChestOnGrid() const {
  if (!_chestWantedItem) return false;
  if (MergingController* screen = Screen())
    if (auto* grid = screen->worldMergingGridController()) return grid->GetFreeTileOfType(_chestWantedItem) != nullptr;
  auto* prefs = UserPreferences::Instance();
  const auto& grids = prefs ? prefs->gridsSave() : nullptr;
  if (!grids || !grids->_WorldGridTileSave) return false;
  for (const auto& row : grids->_WorldGridTileSave->_GridTilesForSave)
    if (row && row->_ItemID == _chestWantedItem->ID) return true;
  return false;
}

engine::Routine TutorialControllerChest::CreateTutorial() {
  // Tested before a reward is queued, so a run without its chest item changes nothing in the
  // queue.
  if (!_chestWantedItem) {
    AbandonTutorial("its chest is not in the content");
    co_return;
  }
  // The level-2 chest comes once: a run resumed after it was queued or placed finds it there.
  if (QueueEmpty() && !WantedChestOnGrid())
    if (Level::UILevel* level = Level::UILevel::instance.get()) level->AddRewardByLevel(2);
  SetInfoClickInteractable(false);
  DisableAllRaycastTargets({});
  TutorialBgController* bg = bgController();
  CreateHandOnBackground();
  if (hand) hand->FlipY();
  UI::UIController* home = UI::UIController::Instance.get();
  co_await PointAtButton(home ? home->mergeButton() : nullptr, _buttonHoleScale);
  if (abandoned_) co_return;

  bool ready = false;
  co_await WaitAtMost([] { return Screen() && Screen()->worldMergingGridController() && Screen()->uIReceivedItemsButton(); },
                      kScreenGraceSeconds, &ready);
  if (!ready) {
    AbandonTutorial("the merge screen did not open");
    co_return;
  }
  Grids::WorldMergingGridController* grid = Screen()->worldMergingGridController();
  // Asks for one tile per expected drop plus one for the chest itself: with the default
  // _chestDropAmount of 1, that is 2 tiles.
  grid->MakeSpaceOnGrid(_chestDropAmount + 1);
  if (hand) {
    hand->FlipY();
    hand->FlipX();
  }
  // With the chest already on the board and nothing queued there is nothing to place.
  if (!QueueEmpty() || !WantedChestOnGrid()) {
    engine::Button* received = Screen()->uIReceivedItemsButton();
    // The button gets one second to show up; if it stays hidden, there is nothing to tap and the
    // tutorial is abandoned.
    co_await WaitAtMost([received] { return received && received->gameObject()->activeInHierarchy(); }, 1, &ready);
    if (!ready || !ImageOf(received)) {
      AbandonTutorial("the received-items button has nothing to place");
      co_return;
    }
    co_await ShowClickAt(CentreOf(*ImageOf(received)->rectTransform()), _receivedItemsButtonHoleScale,
                         ImageOf(received), received, {});
    if (abandoned_) co_return;
  }

  // Searched for only now, because the chest may have landed on the board with the tap just made.
  // If the screen was left meanwhile, the result is null and the next check abandons.
  engine::Ref<Grids::WorldTileManager> tile =
      Screen() && Screen()->worldMergingGridController() ? Screen()->worldMergingGridController()->GetFreeTileOfType(_chestWantedItem)
                                                         : nullptr;
  if (!tile || !tile->mainImage()) {
    AbandonTutorial("no chest tile on the board");
    co_return;
  }
  // Set before the chest's image is opened to taps, so no drop of this step is missed. With an
  // amount of 3, three events take it through 2 and 1 to 0, which ends the wait.
  _itemDropCount = _chestDropAmount;
  ShowHand(hand ? hand->rectTransform() : nullptr, CentreOf(*tile->mainImage()->rectTransform()));
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });
  Click(hand ? hand->rectTransform() : nullptr, true);
  DisableAllRaycastTargets({tile->mainImage()});
  co_await engine::WaitForSeconds(0.1f);
  SetEventSystemEnabled(true);
  // A chest that empties and goes also ends the wait.
  co_await engine::WaitUntil([this, tile] { return _itemDropCount <= 0 || !tile || tile->AttachedItem() == nullptr; });
  // The counter tells the two endings apart: a chest that vanishes with its last expected drop
  // leaves 0 and passes, while one that goes after 1 drop of 2 leaves 1 and abandons.
  if (_itemDropCount > 0) {
    AbandonTutorial("the chest went away");
    co_return;
  }
  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
  // Repeats the pair of flips made once the merge screen was up, putting the hand back as it was
  // for the home button.
  if (hand) {
    hand->FlipY();
    hand->FlipX();
  }
  FinishTutorial();
}
