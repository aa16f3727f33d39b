/*
 * Scripts the lesson as one coroutine. Most steps fence input to a single image, show the hand
 * there and wait for the player's action. The item events are subscribed only while the component
 * is enabled; their handlers do no more than set two flags, which the waits poll. A step whose
 * target is missing or goes away calls AbandonTutorial and returns, so FinishTutorial is reached
 * only by running to the end. Objects used across a wait are held in engine::Ref and tested again,
 * because the board or the backpack can close between frames.
 */
#include "screens/tutorial/TutorialControllerBackpack.h"

#include "board/backpack/BackpackMergingGridController.h"
#include "board/backpack/BackpackSlotsBuying.h"
#include "board/bagbar/UIBag.h"
#include "board/generator/ItemGenerator.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "progression/GameManager.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/ui/UIController.h"

namespace {

// How long the board or the open backpack may take to come up.
constexpr float kScreenGraceSeconds = 5;

// A merge screen that exists but is hidden counts as absent, just like a missing game manager, so
// a non-null result means it is active in this frame only. Call it again after a wait.
MergingController* Screen() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

// Makes no check that the backpack is active, unlike Screen(). The free-space test in
// CreateTutorial relies on this, as it runs before the player has opened the backpack.
BackpackMergingGridController* OpenBackpack() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->backpackMergingGridController() : nullptr;
}

}  // namespace

void TutorialControllerBackpack::OnEnable() {
  TutorialController::OnEnable();
  GameAction::ItemPuttedIntoBackpack.Add(this, &TutorialControllerBackpack::ItemPuttedIntoBackPack);
  GameAction::ItemTakedFromBackpack.Add(this, &TutorialControllerBackpack::ItemTakedFromBackPack);
}

void TutorialControllerBackpack::OnDisable() {
  TutorialController::OnDisable();
  GameAction::ItemPuttedIntoBackpack.Remove(this, &TutorialControllerBackpack::ItemPuttedIntoBackPack);
  GameAction::ItemTakedFromBackpack.Remove(this, &TutorialControllerBackpack::ItemTakedFromBackPack);
}

void TutorialControllerBackpack::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

void TutorialControllerBackpack::OnSaveLoaded() {
  UI_Actions::ShowMergingPanel.Invoke();
  DisableAllRaycastTargets({});
}

engine::Routine TutorialControllerBackpack::CreateTutorial() {
  SetInfoClickInteractable(false);
  DisableAllRaycastTargets({});
  bool ready = false;
  co_await WaitAtMost(
      [this] {
        UIBag* bag = GetGenerator(_bagIndex);
        return Screen() && bag && bag->BagIconImage() && bag->BagIconImageRect() && !bag->IsSlotEmpty();
      },
      kScreenGraceSeconds, &ready);
  if (!ready || !_firstGeneratorItem) {
    AbandonTutorial("the merge screen has no bag to tap");
    co_return;
  }
  // Screen() needs no null test here: the wait above has just ended with it non-null, and nothing
  // has been awaited since.
  Grids::WorldMergingGridController* grid = Screen()->worldMergingGridController();
  engine::Ref<engine::Button> backpackButton = Screen()->backPackButton();
  engine::Ref<engine::Image> backpackImage = ImageOf(backpackButton.get());
  // The item must find room in the backpack, or the drag would be refused for ever.
  if (!OpenBackpack() || !OpenBackpack()->IsEmptySpaceOnGrid() || !backpackImage) {
    AbandonTutorial("the backpack is full");
    co_return;
  }
  if (!grid || !grid->IsEmptySpaceOnGrid()) {
    AbandonTutorial("the board has no free tile for the drop");
    co_return;
  }
  engine::Ref<UIBag> slot = GetGenerator(_bagIndex);
  TutorialBgController* bg = bgController();
  CreateHandOnBackground();
  const engine::Vec3 slotAt = CentreOf(*slot->BagIconImageRect());
  if (bg) bg->CreateHole(slotAt, _bagHoleScale);
  ShowHand(hand ? hand->rectTransform() : nullptr, slotAt);
  // Input stays off while the hand appears and comes back only after GenerateItems has been
  // called, so the bag cannot be tapped before its drop is arranged.
  SetEventSystemEnabled(false);
  DisableAllRaycastTargets({slot->BagIconImage()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  Click(hand ? hand->rectTransform() : nullptr, true);
  GenerateItems(slot.get(), _firstGeneratorItem, 1);
  SetEventSystemEnabled(true);
  // The test on the bag keeps the routine from waiting for ever if the bag is destroyed before its
  // item drops.
  co_await engine::WaitUntil([this, slot] { return ItemsGenerated() || !slot; });
  if (!slot) {
    AbandonTutorial("the bag went away");
    co_return;
  }

  // The backpack button takes the dragged item, but a tap on it opens nothing yet.
  SetEventSystemEnabled(false);
  DisableAllRaycastTargets({});
  backpackButton->SetInteractable(true);
  backpackButton->SetEnabled(false);
  if ((bg = bgController())) bg->ClearHoles();
  // The tap animation is stopped before the hand is hidden, as both work on the same
  // rectTransform.
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  // Cleared while input is still off: an earlier put cannot end the wait below, and a quick drag
  // cannot be wiped out after it is recorded.
  itemPuttedIntoBackpack = false;
  engine::Ref<Grids::WorldTileManager> tile = Screen() ? Screen()->worldMergingGridController()->GetFreeTileOfType(_firstGeneratorItem) : nullptr;
  if (!tile || !tile->mainImage() || !backpackButton) {
    // The button was disabled for the drag step, so this exit has to enable it again or it would
    // stay dead after the tutorial.
    if (backpackButton) backpackButton->SetEnabled(true);
    AbandonTutorial("the new item is not on the board");
    co_return;
  }
  SetEventSystemEnabled(true);
  // The drag needs two open images, the tile it starts from and the backpack button it ends on.
  DisableAllRaycastTargets({tile->mainImage(), backpackImage.get()});
  Move(hand ? hand->rectTransform() : nullptr, tile->gameObject()->GetComponent<engine::RectTransform>(),
       backpackImage->rectTransform());
  co_await engine::WaitUntil([this, backpackButton] { return itemPuttedIntoBackpack || !backpackButton; });
  if (!backpackButton) {
    AbandonTutorial("the backpack button went away");
    co_return;
  }

  // The drag is over, so the button must react to taps again before the next step asks the player
  // to tap it.
  backpackButton->SetEnabled(true);
  if (hand) {
    hand->FlipY();
    hand->FlipX();
  }
  moveAndClickSequence.Kill();
  co_await ShowClickAt(CentreOf(*backpackImage->rectTransform()), _backpackHoleScale, backpackImage.get(),
                       backpackButton.get(), {});
  // The awaited helper returns here even when it gave up, so abandoned_ must be tested after each
  // such call to stop the routine.
  if (abandoned_) co_return;

  if (hand) {
    hand->FlipY();
    hand->FlipX();
  }
  if ((bg = bgController())) bg->Show();
  co_await ShowInfoPanel(_tutorialInfoPanelTemplate, _backpackInfoTittle, _backpackInfoContent);
  if (abandoned_) co_return;

  BackpackMergingGridController* backpack = OpenBackpack();
  // Looked up only after the card is closed, and held as a Ref because the tile can vanish during
  // the waits that follow. An empty backpack leads to the abandon branch below.
  engine::Ref<Grids::BackpackTileManager> stored = backpack ? backpack->GetFirstItem() : nullptr;
  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->ClearHoles();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
  if (!stored || !stored->mainImage()) {
    AbandonTutorial("the backpack holds no item");
    co_return;
  }
  const engine::Vec3 storedAt = CentreOf(*stored->mainImage()->rectTransform());
  if ((bg = bgController())) bg->CreateHole(storedAt, _itemHoleScale);
  ShowHand(hand ? hand->rectTransform() : nullptr, storedAt);
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });
  Click(hand ? hand->rectTransform() : nullptr, true);
  // Reset before the stored item's image is opened to taps, so that only a take-out from this step
  // ends the wait.
  itemTakedFromBackpack = false;
  DisableAllRaycastTargets({stored->mainImage()});
  co_await engine::WaitForSeconds(0.1f);
  SetEventSystemEnabled(true);
  co_await engine::WaitUntil([this, stored] { return itemTakedFromBackpack || !stored; });
  // The flag decides, not the tile: if the item was taken and its tile is gone as well, the step
  // still counts as done.
  if (!itemTakedFromBackpack) {
    AbandonTutorial("the stored item went away");
    co_return;
  }
  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  // The slot purchase buys a slot only when its price can be paid: the tap is shown either way.
  backpack = OpenBackpack();
  engine::Button* buy = backpack && backpack->backpackSlotsBuying() ? backpack->backpackSlotsBuying()->buySlotButton() : nullptr;
  // This step is optional. A missing or hidden purchase button is passed over, whereas a missing
  // close button further down abandons the tutorial.
  if (buy && ImageOf(buy) && buy->gameObject()->activeInHierarchy()) {
    co_await ShowClickAt(CentreOf(*ImageOf(buy)->rectTransform()), _buyHoleScale, ImageOf(buy), buy, {});
    if (abandoned_) co_return;
  }
  engine::Button* close = backpack ? backpack->closeButton() : nullptr;
  if (!ImageOf(close)) {
    AbandonTutorial("the backpack has no close button");
    co_return;
  }
  co_await ShowClickAt(CentreOf(*ImageOf(close)->rectTransform()), _closeHoleScale, ImageOf(close), close, {});
  if (abandoned_) co_return;

  // Lifts the forced drops, including those the merge-info tutorial leaves in place when this
  // tutorial is still to come.
  if (ItemGenerator* generator = ItemGenerator::Instance()) generator->ClearForcedItems();
  if (UI::UIController* home = UI::UIController::Instance.get(); home && home->mergeButton())
    home->mergeButton()->SetInteractable(true);
  FinishTutorial();
}
