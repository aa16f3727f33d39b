#include "screens/tutorial/TutorialControllerMerging.h"

#include "board/bagbar/UIBag.h"
#include "board/generator/ItemGenerator.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/database/content/Item.h"
#include "core/localization/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "progression/quests/Bubble.h"
#include "progression/quests/WhimSpeechBubble.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialInfoPanel.h"
#include "screens/tutorial/TutorialManager.h"

namespace {

// How long a hand-in waits for the speech bubble's give button to grow in.
constexpr float kGiveButtonGraceSeconds = 3;
// How long the tutorial waits for the bag bar to fill in after the welcome card.
constexpr float kBoardGraceSeconds = 5;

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

  // The bag bar fills in once the game's clock is known; a slow clock gets a moment.
  float waited = 0;
  auto slotReady = [this] {
    UIBag* bag = GetGenerator(_bagIndex);
    return bag && bag->BagIconImage() && bag->BagIconImageRect() && !bag->IsSlotEmpty();
  };
  while (!slotReady() && waited < kBoardGraceSeconds) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  if (!slotReady()) {
    AbandonTutorial("the generator slot is empty");
    co_return;
  }
  slot_ = GetGenerator(_bagIndex);
  ShowWords(_generatorTextKey);
  if (content && !_tutorialHandTemplate.empty()) hand = CreateHand(_tutorialHandTemplate, content);
  const engine::Vec3 slotAt = CentreOf(*slot_->BagIconImageRect());
  if ((bg = bgController())) bg->CreateHole(slotAt, _bagHoleScale);
  ShowHand(hand ? hand->rectTransform() : nullptr, slotAt);
  SetEventSystemEnabled(false);
  DisableAllRaycastTargets({slot_->BagIconImage()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  if (!mergingController || !mergingController->worldMergingGridController() ||
      !mergingController->worldMergingGridController()->IsEmptySpaceOnGrid()) {
    AbandonTutorial("the board has no free tile for the drops");
    co_return;
  }
  Click(hand ? hand->rectTransform() : nullptr, true);
  GenerateItems(slot_.get(), _firstGeneratorItem, 3);
  SetEventSystemEnabled(true);
  co_await engine::WaitUntil([this] { return ItemsGenerated(); });

  DisableAllRaycastTargets({});
  HideWords();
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
  co_await Generate(slot_.get(), _firstGeneratorItem, 3, _generatorAgainTextKey);
  if (abandoned_) co_return;
  for (const Item* item : {_firstGeneratorItem, _firstGeneratorItem, _secondGeneratorItem, _thirdGeneratorItem}) {
    co_await ShowTileMerge(item, {});
    if (abandoned_) co_return;
  }
  co_await Give();
  if (abandoned_) co_return;

  // Phase three: a new item from the same slot, one merge, a hand-in.
  co_await Generate(slot_.get(), _secondPhaseGeneratorItem, 2, _generatorLastTextKey);
  if (abandoned_) co_return;
  co_await ShowTileMerge(_secondPhaseGeneratorItem, {});
  if (abandoned_) co_return;
  co_await Give();
  if (abandoned_) co_return;

  HideWords();
  // The slot drops the tutorial's item until the backpack tutorial takes the override off;
  // without that tutorial still to come it is taken off here, or the flowers bag would drop
  // flour for good.
  TutorialManager* manager = TutorialManager::Instance.get();
  if (manager && manager->TutorialCompleted(TutorialType::Backpack))
    if (ItemGenerator* generator = ItemGenerator::Instance()) generator->ClearForcedItems();
  FinishTutorial();
}

void TutorialControllerMerging::ShowWords(const std::string& key) {
  if (key.empty()) {
    HideWords();
    return;
  }
  TutorialBgController* bg = bgController();
  engine::RectTransform* content = bg ? bg->contentParent() : nullptr;
  if (!words_ && content && !_tutoriaGeneartorPanelTemplate.empty()) {
    words_ = CreateInfoPanel(_tutoriaGeneartorPanelTemplate, content);
    // The offset is in the veil's own units, so the panel keeps its place at any window size.
    if (words_ && slot_ && slot_->BagIconImageRect())
      words_->transform()->SetPosition(CentreOf(*slot_->BagIconImageRect()) + content->TransformVector(_generatorPanelOffset));
  }
  if (words_) words_->SetContent(Localization::GetTranslation(key));
}

void TutorialControllerMerging::HideWords() {
  if (words_) words_->Close();
  words_ = nullptr;
}

engine::Routine TutorialControllerMerging::Generate(UIBag* slot, const Item* item, int count, const std::string& wordsKey) {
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
  ShowWords(wordsKey);
  GenerateItems(bag.get(), item, count);
  co_await ShowClickUntilItemGenerationEnd(CentreOf(*bag->BagIconImageRect()), _bagHoleScale, bag->BagIconImage(),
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
  auto* firstRect = first->gameObject()->GetComponent<engine::RectTransform>();
  auto* secondRect = second->gameObject()->GetComponent<engine::RectTransform>();
  _wantedItem = mergeItem->MergeItem();
  itemsMerged = false;
  DisableAllRaycastTargets({first->mainImage(), second->mainImage()});
  // A ring on each of the two tiles: they may lie apart, and a ring between them would
  // light an empty tile.
  if (TutorialBgController* bg = bgController()) {
    bg->ClearHoles();
    bg->CreateHole(CentreOf(*firstRect), _mergeHoleScale);
    bg->CreateHole(CentreOf(*secondRect), _mergeHoleScale);
  }
  ShowWords(_mergeTextKey);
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
  ShowWords(_giveTextKey);
  co_await ShowClickAt(CentreOf(*image->rectTransform()), _giveButtonHoleScale, image, button, {});
  if (abandoned_) co_return;
  // A quest that pays a bag shows it in a popup: the player closes it before the board goes on.
  if (PopupOpen()) {
    HideWords();
    co_await WaitForPopups();
  }
}
