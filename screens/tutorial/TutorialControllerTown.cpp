#include "screens/tutorial/TutorialControllerTown.h"

#include "board/mergescreen/MergingController.h"
#include "core/UI_Actions.h"
#include "progression/GameManager.h"
#include "screens/town/UITownTasksList.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/ui/UIController.h"

namespace {

// How long the town task list may take to come up after the town-build button's tap.
constexpr float kListGraceSeconds = 3;

engine::Button* BackToTownButton() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen && screen->gameObject()->activeInHierarchy() ? screen->backToTownButton() : nullptr;
}

}  // namespace

void TutorialControllerTown::OnSaveLoaded() {
  UI_Actions::ShowMergingPanel.Invoke();
  DisableAllRaycastTargets({});
}

engine::Routine TutorialControllerTown::CreateTutorial() {
  DisableAllRaycastTargets({});
  SetInfoClickInteractable(false);
  SetEventSystemEnabled(false);
  co_await ShowInfoPanel(_tutorialInfoPanelTemplate, _townBuildPanelInfoTittle, _townBuildPanelInfoContent);
  if (abandoned_) co_return;

  CreateHandOnBackground();
  if (hand) hand->FlipY();
  // Back to the town from the merge screen.
  co_await PointAtButton(BackToTownButton(), _buttonHoleScale);
  if (abandoned_) co_return;
  SetEventSystemEnabled(false);
  co_await engine::WaitForSeconds(_afterMergingPanelCloseDelay);

  UI::UIController* home = UI::UIController::Instance.get();
  engine::Button* build = home ? home->townBuildButton() : nullptr;
  if (!build || !ImageOf(build)) {
    AbandonTutorial("the town has no build button");
    co_return;
  }
  DisableButton(home->mergeButton());
  if (hand) hand->FlipX();
  co_await ShowClickAt(CentreOf(*ImageOf(build)->rectTransform()), _buttonHoleScale, ImageOf(build), build, {});
  if (abandoned_) co_return;

  // The list comes up with the tap; the first row the stars cover is the one to buy.
  engine::Button* buy = nullptr;
  bool ready = false;
  co_await WaitAtMost(
      [&buy] {
        Town::UITownTasksList* list = Town::UITownTasksList::_instance.get();
        buy = list && list->gameObject()->activeInHierarchy() ? list->GetReadyTaskButton() : nullptr;
        return buy && ImageOf(buy) && buy->gameObject()->activeInHierarchy();
      },
      kListGraceSeconds, &ready);
  if (!ready) {
    // The list stays the player's to read, but not over what the next tutorial shows.
    if (Town::UITownTasksList* list = Town::UITownTasksList::_instance.get()) list->Close();
    AbandonTutorial("no piece of furniture can be bought with the stars there are");
    co_return;
  }
  if (hand) {
    hand->FlipX();
    hand->FlipY();
  }
  co_await ShowClickAt(CentreOf(*ImageOf(buy)->rectTransform()), _buttonHoleScale, ImageOf(buy), buy, {});
  if (abandoned_) co_return;
  FinishTutorial();
}
