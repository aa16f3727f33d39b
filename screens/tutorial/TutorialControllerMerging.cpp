#include "screens/tutorial/TutorialControllerMerging.h"

#include "board/bagbar/UIBag.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/database/content/Item.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "progression/quests/Bubble.h"
#include "progression/quests/WhimSpeechBubble.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"

namespace {

// How long a hand-in waits for the speech bubble's give button to grow in.
constexpr float kGiveButtonGraceSeconds = 3;

}  // namespace

void TutorialControllerMerging::OnEnable() {
  TutorialController::OnEnable();
  GameAction::ItemsMerged.Add(this, &TutorialControllerMerging::ItemsMerged);
}

void TutorialControllerMerging::OnDisable() {
  TutorialController::OnDisable();
  GameAction::ItemsMerged.Remove(this, &TutorialControllerMerging::ItemsMerged);
}

void TutorialControllerMerging::ItemsMerged(ItemManager* result) {
  if (result && _wantedItem && result->Item() == _wantedItem) itemsMerged = true;
}

std::pair<Grids::WorldTileManager*, Grids::WorldTileManager*> TutorialControllerMerging::GetTileManagers(
    const Item* wantedItem) const {
  Grids::WorldMergingGridController* grid = mergingController ? mergingController->worldMergingGridController() : nullptr;
  if (!grid) return {nullptr, nullptr};
  const auto tiles = grid->GetTilesOfType(wantedItem);
  if (tiles.size() < 2) return {nullptr, nullptr};
  return {tiles[1], tiles[0]};
}

engine::Routine TutorialControllerMerging::CreateTutorial() {
  SetInfoClickInteractable(false);
  DisableAllRaycastTargets({});
  co_await engine::WaitForSeconds(_showDelay);

  TutorialBgController* bg = bgController();
  engine::Transform* content = bg && bg->contentParent() ? bg->contentParent() : nullptr;
  engine::Ref<engine::RectTransform> welcome =
      content && !_tutorialWelcomePanelTemplate.empty() ? CreatePanel(_tutorialWelcomePanelTemplate, content) : nullptr;
  co_await engine::WaitForSeconds(_showPanelClickDelay);
  // Any tap dismisses the welcome card, wherever it lands.
  co_await engine::WaitUntil([] { return engine::Input::GetMouseButtonDown(0); });
  if (welcome) engine::Object::Destroy(welcome->gameObject());

  engine::Ref<UIBag> slot = GetGenerator(_bagIndex);
  if (!slot || !slot->BagIconImage() || !slot->BagIconImageRect() || slot->IsSlotEmpty()) {
    AbandonTutorial("the generator slot is empty");
    co_return;
  }
  engine::Ref<engine::RectTransform> generatorPanel;
  if (content && !_tutoriaGeneartorPanelTemplate.empty()) {
    generatorPanel = CreatePanel(_tutoriaGeneartorPanelTemplate, content);
    generatorPanel->SetPosition(slot->BagIconImageRect()->position() + _generatorPanelOffset);
  }
  if (content && !_tutorialHandTemplate.empty()) hand = CreateHand(_tutorialHandTemplate, content);
  const engine::Vec3 slotAt = slot->BagIconImageRect()->position();
  if ((bg = bgController())) bg->CreateHole(slotAt, _bagHoleScale);
  ShowHand(hand ? hand->rectTransform() : nullptr, slotAt);
  SetEventSystemEnabled(false);
  DisableAllRaycastTargets({slot->BagIconImage()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  if (!mergingController || !mergingController->worldMergingGridController() ||
      !mergingController->worldMergingGridController()->IsEmptySpaceOnGrid()) {
    AbandonTutorial("the board has no free tile for the drops");
    co_return;
  }
  Click(hand ? hand->rectTransform() : nullptr, true);
  GenerateItems(slot.get(), _firstGeneratorItem, 3);
  SetEventSystemEnabled(true);
  co_await engine::WaitUntil([this] { return ItemsGenerated(); });

  DisableAllRaycastTargets({});
  if (generatorPanel) engine::Object::Destroy(generatorPanel->gameObject());
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  // Phase one: two merges and the first hand-in.
  for (const Item* item : {_firstGeneratorItem, _secondGeneratorItem}) {
    co_await ShowTileMerge(item, {});
    if (abandoned_) co_return;
  }
  co_await Give();
  if (abandoned_) co_return;

  // Phase two: three more drops, four merges, a hand-in.
  co_await Generate(slot.get(), _firstGeneratorItem, 3);
  if (abandoned_) co_return;
  for (const Item* item : {_firstGeneratorItem, _firstGeneratorItem, _secondGeneratorItem, _thirdGeneratorItem}) {
    co_await ShowTileMerge(item, {});
    if (abandoned_) co_return;
  }
  co_await Give();
  if (abandoned_) co_return;

  // Phase three: a new item from the same slot, one merge, a hand-in.
  co_await Generate(slot.get(), _secondPhaseGeneratorItem, 2);
  if (abandoned_) co_return;
  co_await ShowTileMerge(_secondPhaseGeneratorItem, {});
  if (abandoned_) co_return;
  co_await Give();
  if (abandoned_) co_return;

  FinishTutorial();
}

engine::Routine TutorialControllerMerging::Generate(UIBag* slot, const Item* item, int count) {
  engine::Ref<UIBag> bag = slot;
  Grids::WorldMergingGridController* grid = mergingController ? mergingController->worldMergingGridController() : nullptr;
  if (!bag || !bag->BagIconImage() || !bag->BagIconImageRect()) {
    AbandonTutorial("the generator slot is gone");
    co_return;
  }
  if (!grid || !grid->IsEmptySpaceOnGrid()) {
    AbandonTutorial("the board has no free tile for the drops");
    co_return;
  }
  GenerateItems(bag.get(), item, count);
  co_await ShowClickUntilItemGenerationEnd(bag->BagIconImageRect()->position(), _bagHoleScale, bag->BagIconImage(),
                                           bag->button(), {});
}

engine::Routine TutorialControllerMerging::ShowTileMerge(const Item* mergeItem, std::function<void()> endAction) {
  Grids::WorldMergingGridController* grid = mergingController ? mergingController->worldMergingGridController() : nullptr;
  const auto tiles = grid ? grid->GetTilesOfType(mergeItem) : std::vector<Grids::WorldTileManager*>{};
  if (tiles.size() < 2 || !mergeItem || !mergeItem->MergeItem() || !tiles[0]->mainImage() || !tiles[1]->mainImage()) {
    AbandonTutorial(std::string("no two tiles of ") + (mergeItem ? mergeItem->ID : std::string("(no item)")) +
                    " to merge");
    co_return;
  }
  engine::Ref<Grids::WorldTileManager> first = tiles[0], second = tiles[1];
  _wantedItem = mergeItem->MergeItem();
  itemsMerged = false;
  DisableAllRaycastTargets({first->mainImage(), second->mainImage()});
  TutorialBgController* bg = bgController();
  if (bg) {
    bg->ClearHoles();
    const engine::Vec3 a = first->transform()->position(), b = second->transform()->position();
    bg->CreateHole({a.x + (b.x - a.x) * 0.5f, a.y + (b.y - a.y) * 0.5f, a.z + (b.z - a.z) * 0.5f}, _mergeHoleScale);
  }
  auto* firstRect = first->gameObject()->GetComponent<engine::RectTransform>();
  auto* secondRect = second->gameObject()->GetComponent<engine::RectTransform>();
  Move(hand ? hand->rectTransform() : nullptr, firstRect, secondRect);
  // Either tile leaving the board (a merge elsewhere used it) stops the wait as well.
  co_await engine::WaitUntil([this, first, second] { return itemsMerged || !first || !second; });
  moveAndClickSequence.Kill();
  if (!itemsMerged) {
    AbandonTutorial("the tiles to merge went away");
    co_return;
  }
  if (endAction) endAction();
}

engine::Routine TutorialControllerMerging::Give() {
  auto* speech = mergingController ? dynamic_cast<Quests::WhimSpeechBubble*>(mergingController->whimSpeechBubble()) : nullptr;
  engine::Ref<Quests::WhimSpeechBubble> bubble = speech;
  auto giveButton = [bubble]() -> engine::Button* {
    Quests::Bubble* current = bubble ? bubble->currentBubble() : nullptr;
    engine::Button* button = current ? current->GiveButton() : nullptr;
    return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
  };
  float waited = 0;
  while (!giveButton() && waited < kGiveButtonGraceSeconds) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  engine::Button* button = giveButton();
  engine::Image* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!button || !image) {
    AbandonTutorial("the speech bubble has no give button");
    co_return;
  }
  co_await ShowClickAt(image->rectTransform()->position(), _giveButtonHoleScale, image, button, {});
}
