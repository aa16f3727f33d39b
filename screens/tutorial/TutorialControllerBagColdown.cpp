/*
 * Runs a lesson of one tap on the information strip's speed-up button. The strip is frozen when
 * the save loads and again at the start, so its content holds still while the hand is brought in,
 * and it is released just before the wait for the tap. A listener on the button passes the tap on
 * through btnClicked; the button disappearing ends the wait too, but abandons the tutorial.
 */
#include "screens/tutorial/TutorialControllerBagColdown.h"

#include "core/UI_Actions.h"
#include "screens/infostrip/UIInfo.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "shop/AnalyticsController.h"

namespace {

void FreezeStrip(bool frozen) {
  if (UI::Info::UIInfo* strip = UI::Info::UIInfo::Instance.get()) strip->canChangeInfo(!frozen);
}

}  // namespace

void TutorialControllerBagColdown::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

void TutorialControllerBagColdown::OnSaveLoaded() { FreezeStrip(true); }

engine::Routine TutorialControllerBagColdown::CreateTutorial() {
  // Reported before the button is looked for, so an abandoned run logs a start without a
  // completion.
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnCoolDownTutorialStarted();
  SetInfoClickInteractable(false);
  DisableAllRaycastTargets({});
  FreezeStrip(true);
  UI::Info::UIInfo* strip = UI::Info::UIInfo::Instance.get();
  engine::Ref<engine::Button> speedUp = strip && strip->gameObject()->activeInHierarchy() ? strip->GetSpeedUpButton() : nullptr;
  engine::Ref<engine::Image> image = ImageOf(speedUp.get());
  // A restart brings the player home, with no cooling bag on show: nothing to point at.
  if (!speedUp || !image || !speedUp->gameObject()->activeInHierarchy()) {
    // The strip was frozen a few lines up; leaving without this call would keep it frozen.
    FreezeStrip(false);
    AbandonTutorial("no cooling bag is shown");
    co_return;
  }
  TutorialBgController* bg = bgController();
  CreateHandOnBackground();
  if (hand) hand->FlipY();
  const engine::Vec3 at = CentreOf(*image->rectTransform());
  if (bg) bg->CreateHole(at, _buttonHoleScale);
  ShowHand(hand ? hand->rectTransform() : nullptr, at);
  btnClicked = false;
  engine::Ref<TutorialController> self = this;
  // The listener sits on a button that may outlive this tutorial, so it tests its Ref before
  // calling back.
  const engine::EventToken listener = speedUp->onClick.Add([self] {
    if (self) self->ButtonClicked();
  });
  DisableAllRaycastTargets({image.get()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  Click(hand ? hand->rectTransform() : nullptr, true);
  co_await engine::WaitForSeconds(0.1f);
  SetEventSystemEnabled(true);
  FreezeStrip(false);
  co_await engine::WaitUntil([this, speedUp] { return btnClicked || !speedUp || !speedUp->gameObject()->activeInHierarchy(); });
  if (speedUp) speedUp->onClick.Remove(listener);
  // A tap that also hides the button still counts, because only the flag is tested here.
  if (!btnClicked) {
    AbandonTutorial("the speed-up button went away");
    co_return;
  }
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
  FinishTutorial();
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnCoolDownTutorialCompleted();
}
