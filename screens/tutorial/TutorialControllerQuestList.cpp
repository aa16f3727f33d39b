/*
 * Walks the player through opening the quest list, pinning a quest and closing the list, as one
 * coroutine whose steps each wait for a tap. The file-local helpers look the screen and the list
 * up afresh, so they can be polled while either is still opening. Between steps the code narrows
 * which images take taps, and switches input off while the hand moves to the close button. The
 * list's `canRefresh` flag is shared state: once it is cleared, each later exit of the coroutine
 * sets it again first.
 */
#include "screens/tutorial/TutorialControllerQuestList.h"

#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/save/records/QuestProgress.h"
#include "progression/GameManager.h"
#include "screens/quests/UIQuestList.h"
#include "screens/quests/UIQuestListItem.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"

namespace {

// How long the quest list may take to come up after its button's tap.
constexpr float kListGraceSeconds = 3;

engine::Button* QuestListButton() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen && screen->gameObject()->activeInHierarchy() ? screen->questListButton() : nullptr;
}

// The instance can exist while its object is hidden, so only a list active in the hierarchy counts
// as open.
Quests::UIQuestList* OpenList() {
  Quests::UIQuestList* list = Quests::UIQuestList::Instance.get();
  return list && list->gameObject()->activeInHierarchy() ? list : nullptr;
}

void AllowRefresh(bool allowed) {
  if (Quests::UIQuestList* list = Quests::UIQuestList::Instance.get()) list->canRefresh = allowed;
}

}  // namespace

void TutorialControllerQuestList::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

void TutorialControllerQuestList::OnSaveLoaded() {
  UI_Actions::ShowMergingPanel.Invoke();
  DisableAllRaycastTargets({});
}

engine::Routine TutorialControllerQuestList::CreateTutorial() {
  DisableAllRaycastTargets({});
  bool ready = false;
  // A resumed run opens the merge screen first; it may take a moment.
  co_await WaitAtMost([] { return QuestListButton() != nullptr; }, kListGraceSeconds, &ready);
  TutorialBgController* bg = bgController();
  CreateHandOnBackground();
  if (hand) hand->FlipX();
  co_await PointAtButton(QuestListButton(), _buttonHoleScale);
  if (abandoned_) co_return;
  DisableAllRaycastTargets({});
  co_await engine::WaitForSeconds(0.2f);

  Quests::UIQuestListItem* row = nullptr;
  // Each poll picks the row anew and passes only when everything dereferenced below is there: the
  // pin button, its image and the attached progress. If that takes longer than
  // `kListGraceSeconds`, `ready` is false and `row` must not be used.
  co_await WaitAtMost(
      [&row] {
        row = OpenList() ? OpenList()->GetNonPrioritizedQuest() : nullptr;
        return row && row->pinButton() && ImageOf(row->pinButton()) && row->AttachedProgress();
      },
      kListGraceSeconds, &ready);
  if (!ready) {
    AbandonTutorial("the quest list shows no quest to pin");
    co_return;
  }
  // The rows stay as they are while the player pins, so nothing moves under the hand.
  AllowRefresh(false);
  // The quest is kept as the key for finding its row again after the refresh; `row` itself is not
  // used past that point.
  const ::Quest* quest = row->AttachedProgress()->_Quest;
  engine::Button* pin = row->pinButton();
  co_await ShowClickAt(CentreOf(*ImageOf(pin)->rectTransform()), _buttonHoleScale, ImageOf(pin), pin, {});
  if (abandoned_) {
    AllowRefresh(true);
    co_return;
  }

  // One refresh shows the new pin; then the rows hold still again.
  AllowRefresh(true);
  GameAction::UIQuestShouldRefresh.Invoke();
  AllowRefresh(false);
  Quests::UIQuestList* list = OpenList();
  Quests::UIQuestListItem* pinned = list ? list->GetQuest(quest) : nullptr;
  if (pinned) pinned->OnShouldRefreshQuestStatus();
  engine::Ref<engine::Button> pinAgain = pinned ? pinned->pinButton() : nullptr;
  engine::Ref<engine::Button> close = list ? list->closeButton() : nullptr;
  if (!close || !ImageOf(close.get())) {
    AllowRefresh(true);
    AbandonTutorial("the quest list has no close button");
    co_return;
  }
  engine::Image* pinImage = ImageOf(pinAgain.get());
  DisableAllRaycastTargets(pinImage ? std::vector<engine::Image*>{pinImage} : std::vector<engine::Image*>{});
  if ((bg = bgController())) bg->ClearHoles();
  HideHand(hand ? hand->rectTransform() : nullptr);
  SetEventSystemEnabled(false);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  // The flag is cleared and the listener added while input is still off, so an old tap cannot
  // count and the first real one is not missed.
  btnClicked = false;
  engine::Ref<TutorialController> self = this;
  const engine::EventToken listener = close->onClick.Add([self] {
    if (self) self->ButtonClicked();
  });
  engine::Image* closeImage = ImageOf(close.get());
  const engine::Vec3 closeAt = CentreOf(*closeImage->rectTransform());
  if ((bg = bgController())) bg->CreateHole(closeAt, _closeButtonHoleScale);
  ShowHand(hand ? hand->rectTransform() : nullptr, closeAt);
  // The pin stays tappable beside the close button, but tapping it does not end the step. Its
  // image is fetched again because the button may have gone during the wait.
  std::vector<engine::Image*> open{closeImage};
  if ((pinImage = ImageOf(pinAgain.get()))) open.push_back(pinImage);
  DisableAllRaycastTargets(open);
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });
  Click(hand ? hand->rectTransform() : nullptr, true);
  co_await engine::WaitForSeconds(0.1f);
  SetEventSystemEnabled(true);
  // The wait also ends if the list goes away without a tap; `btnClicked` then tells the two cases
  // apart. A tap that hides the list at once still counts as success.
  co_await engine::WaitUntil([this, close] { return btnClicked || !close || !close->gameObject()->activeInHierarchy(); });
  if (close) close->onClick.Remove(listener);
  // Released before the branch, so both outcomes leave the list free to refresh.
  AllowRefresh(true);
  if (!btnClicked) {
    AbandonTutorial("the quest list closed");
    co_return;
  }
  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
  FinishTutorial();
}
