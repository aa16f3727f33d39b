#include "screens/tutorial/TutorialControllerMergeInfo.h"

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/generator/ItemGenerator.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "progression/GameManager.h"
#include "progression/quests/Bubble.h"
#include "progression/quests/WhimSpeechBubble.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/iteminfo/UICollectionInfo.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/town/UITownTasksList.h"
#include "screens/ui/UIController.h"

namespace {

// How long the merge screen, its bag bar or the information popup may take to come up.
constexpr float kScreenGraceSeconds = 5;

}  // namespace

void TutorialControllerMergeInfo::OnEnable() {
  TutorialController::OnEnable();
  GameAction::NewBagAdded.Add(this, &TutorialControllerMergeInfo::NewBagAdded);
}

void TutorialControllerMergeInfo::OnDisable() {
  TutorialController::OnDisable();
  GameAction::NewBagAdded.Remove(this, &TutorialControllerMergeInfo::NewBagAdded);
}

void TutorialControllerMergeInfo::NewBagAdded(UIBag* bag) {
  newBag = bag;
  newBagIndex_ = -1;
  for (int i = 0; i < kMaxSlots && bag; ++i)
    if (GetGenerator(i) == bag) newBagIndex_ = i;
}

UIBag* TutorialControllerMergeInfo::ReportedBag() {
  // The merge screen is built anew each time it opens: a bag reported on an earlier one is found
  // again by its place on the bar.
  if ((!newBag || !newBag->gameObject()->activeInHierarchy()) && newBagIndex_ >= 0)
    if (UIBag* again = GetGenerator(newBagIndex_); again && !again->IsSlotEmpty()) newBag = again;
  // A run resumed after a restart never heard of the bag the earlier quests paid: it is the one
  // the tutorial's own drops come from.
  if ((!newBag || !newBag->gameObject()->activeInHierarchy()) && resumed_)
    if (UIBag* own = GetGenerator(_bagIndex); own && !own->IsSlotEmpty()) newBag = own;
  return newBag && newBag->gameObject()->activeInHierarchy() ? newBag.get() : nullptr;
}

void TutorialControllerMergeInfo::OnSaveLoaded() {
  resumed_ = true;
  UI_Actions::ShowHomeButtons.Invoke(true);
  DisableAllRaycastTargets({});
}

MergingController* TutorialControllerMergeInfo::Screen() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

engine::Button* TutorialControllerMergeInfo::GiveButton() {
  MergingController* screen = Screen();
  auto* speech = screen ? dynamic_cast<Quests::WhimSpeechBubble*>(screen->whimSpeechBubble()) : nullptr;
  Quests::Bubble* bubble = speech ? speech->currentBubble() : nullptr;
  return bubble ? bubble->GiveButton() : nullptr;
}

std::vector<engine::Image*> TutorialControllerMergeInfo::FreePlaySet(std::initializer_list<int> slots) const {
  std::vector<engine::Image*> open;
  MergingController* screen = Screen();
  if (!screen) return open;
  if (auto* grid = screen->worldMergingGridController())
    for (auto* tile : grid->GetAllTiles())
      if (tile && tile->mainImage()) open.push_back(tile->mainImage());
  for (int slot : slots)
    if (UIBag* bag = GetGenerator(slot); bag && bag->BagIconImage()) open.push_back(bag->BagIconImage());
  if (engine::Image* give = ImageOf(GiveButton())) open.push_back(give);
  return open;
}

engine::Routine TutorialControllerMergeInfo::CreateTutorial() {
  SetInfoClickInteractable(false);
  DisableAllRaycastTargets({});
  if (!_firstGeneratorItem || !_secondGeneratorItem) {
    AbandonTutorial("its items are not in the content");
    co_return;
  }
  TutorialBgController* bg = bgController();
  CreateHandOnBackground();
  if (hand) hand->FlipY();
  // The town's task list, opened by itself when the town must grow, would cover the button.
  if (Town::UITownTasksList* list = Town::UITownTasksList::_instance.get()) list->Close();
  UI::UIController* home = UI::UIController::Instance.get();
  engine::Button* mergeButton = home ? home->mergeButton() : nullptr;
  // An earlier tutorial may have switched it off; it is the way in here.
  RestoreButton(mergeButton);
  co_await PointAtButton(mergeButton, _buttonHoleScale);
  if (abandoned_) co_return;

  DisableButton(mergeButton);
  bool ready = false;
  co_await WaitAtMost(
      [this] {
        UIBag* bag = GetGenerator(_bagIndex);
        return Screen() && bag && bag->BagIconImage() && bag->BagIconImageRect() && !bag->IsSlotEmpty();
      },
      kScreenGraceSeconds, &ready);
  if (!ready) {
    AbandonTutorial("the merge screen has no bag to tap");
    co_return;
  }
  if (!Screen()->worldMergingGridController() || !Screen()->worldMergingGridController()->IsEmptySpaceOnGrid()) {
    AbandonTutorial("the board has no free tile for the drops");
    co_return;
  }
  engine::Ref<UIBag> slot = GetGenerator(_bagIndex);
  GenerateItems(slot.get(), _firstGeneratorItem, 4);
  if (hand) hand->FlipY();
  co_await ShowClickUntilItemGenerationEnd(CentreOf(*slot->BagIconImageRect()), _bagHoleScale, slot->BagIconImage(),
                                           slot->button(), {});
  if (abandoned_) co_return;

  // Free play until a quest's reward brings a bag to the bar (one may have come already). Every
  // bag of the bar takes taps: the quest that pays a bag may want what another bag drops.
  DisableAllRaycastTargets(FreePlaySet({0, 1, 2}));
  // The board may be out of sight for a moment (a reward's flight); gone for long, it was left.
  float gone = 0;
  while (!ReportedBag() && gone < kScreenGraceSeconds) {
    co_await engine::NextFrame();
    gone = Screen() ? 0 : gone + engine::Time::deltaTime();
  }
  if (!ReportedBag()) {
    AbandonTutorial("the merge screen was left");
    co_return;
  }
  engine::Ref<UIBag> bag = newBag;
  co_await ShowClickAt(CentreOf(*bag->BagIconImageRect()), _bagHoleScale, bag->BagIconImage(), bag->button(), [bag] {
    if (bag) GameAction::GeneratorClicked.Invoke(bag.get());
  });
  if (abandoned_) co_return;

  engine::Button* info = Screen() ? Screen()->infoButton() : nullptr;
  if (!ImageOf(info)) {
    AbandonTutorial("the merge screen has no info button");
    co_return;
  }
  co_await ShowClickAt(CentreOf(*ImageOf(info)->rectTransform()), _infoHoleScale, ImageOf(info), info, {});
  if (abandoned_) co_return;
  co_await engine::WaitForSeconds(0.2f);

  auto exitButton = [] {
    ItemInfo::ItemInfoManager* infos = ItemInfo::ItemInfoManager::Instance();
    ItemInfo::UICollectionInfo* popup = infos ? infos->currentInfoPanel.get() : nullptr;
    engine::Button* exit = popup && popup->gameObject()->activeInHierarchy() ? popup->exitButton() : nullptr;
    return exit && ImageOf(exit) ? exit : nullptr;
  };
  co_await WaitAtMost([&exitButton] { return exitButton() != nullptr; }, kScreenGraceSeconds, &ready);
  if (!ready) {
    AbandonTutorial("the information popup did not open");
    co_return;
  }
  engine::Button* exit = exitButton();
  co_await ShowClickAt(CentreOf(*ImageOf(exit)->rectTransform()), _exitButtonHoleScale, ImageOf(exit), exit, {});
  if (abandoned_) co_return;

  if (!bag || !bag->BagIconImage() || !Screen() || !Screen()->worldMergingGridController()->IsEmptySpaceOnGrid()) {
    AbandonTutorial("no drop can come from the new bag");
    co_return;
  }
  GenerateItems(bag.get(), _secondGeneratorItem, 1);
  co_await ShowClickUntilItemGenerationEnd(CentreOf(*bag->BagIconImageRect()), _bagHoleScale, bag->BagIconImage(),
                                           bag->button(), {});
  if (abandoned_) co_return;

  // Free play again, with the first two bags, until the next wish is handed in. The speech
  // bubble changes as quests come and go: the give button listened to is always the current one.
  DisableAllRaycastTargets(FreePlaySet({_secondbagIndex}));
  btnClicked = false;
  DisableAllRaycastTargets(FreePlaySet({0, 1}));
  engine::Ref<TutorialController> self = this;
  engine::Ref<engine::Button> listened;
  engine::EventToken listener{};
  gone = 0;
  while (!btnClicked && gone < kScreenGraceSeconds) {
    gone = Screen() ? 0 : gone + engine::Time::deltaTime();
    engine::Button* give = GiveButton();
    if (give != listened.get()) {
      if (listened) listened->onClick.Remove(listener);
      listened = give;
      if (give) {
        listener = give->onClick.Add([self] {
          if (self) self->ButtonClicked();
        });
        // A new bubble's button was not there when the screen was fenced; a reward popup that
        // is open keeps its taps.
        if (!PopupOpen()) DisableAllRaycastTargets(FreePlaySet({0, 1}));
      }
    }
    co_await engine::NextFrame();
  }
  if (listened) listened->onClick.Remove(listener);
  if (!btnClicked) {
    AbandonTutorial("the merge screen was left");
    co_return;
  }
  // The wish may pay a bag, shown in a popup: the player closes it before the card.
  co_await engine::WaitForSeconds(0.5f);
  co_await WaitForPopups();

  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->Show();
  co_await ShowInfoPanel(_tutorialInfoPanelTemplate, _mirelZaphelChangeInfoTittle, _mirelZaphelChangeInfoContent);
  if (abandoned_) co_return;
  // The bags drop what this tutorial forced until the backpack tutorial takes that off; without
  // it still to come, it is taken off here.
  TutorialManager* manager = TutorialManager::Instance.get();
  if (manager && manager->TutorialCompleted(TutorialType::Backpack))
    if (ItemGenerator* generator = ItemGenerator::Instance()) generator->ClearForcedItems();
  FinishTutorial();
}
