/*
 * Leads the player from the merge screen to the town and the shop button, then hands over the open
 * shop and waits for it to close. CreateTutorial runs as one coroutine: it looks a button up,
 * waits for the tap on it, and checks abandoned_ before the next step. Touches stay blocked
 * through the pointing steps and are given back once the shop is open.
 */
#include "screens/tutorial/TutorialControllerShop.h"

#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "progression/GameManager.h"
#include "shop/ShopController.h"
#include "shop/ui/UI_ShopPanel.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/ui/UIController.h"

namespace {

// How long the shop window may take to come up after the shop button's tap.
constexpr float kShopGraceSeconds = 3;

// Null also while the merge screen exists but is hidden, so its button counts only when the player
// can see it.
engine::Button* BackToTownButton() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen && screen->gameObject()->activeInHierarchy() ? screen->backToTownButton() : nullptr;
}

// An inactive window gives null, so this doubles as the test for an open shop.
Shop::UI_ShopPanel* OpenShop() {
  ShopController* shop = ShopController::Instance();
  engine::GameObject* window = shop ? shop->shopPanel.get() : nullptr;
  return window && window->activeInHierarchy() ? window->GetComponent<Shop::UI_ShopPanel>() : nullptr;
}

}  // namespace

void TutorialControllerShop::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

// The first step needs the merge screen's back button, and BackToTownButton finds it only while
// that screen is active.
void TutorialControllerShop::OnSaveLoaded() {
  UI_Actions::ShowMergingPanel.Invoke();
  DisableAllRaycastTargets({});
}

engine::Routine TutorialControllerShop::CreateTutorial() {
  DisableAllRaycastTargets({});
  GameAction::EnableShopButton.Invoke();
  co_await engine::WaitForSeconds(0.2f);

  CreateHandOnBackground();
  if (hand) hand->FlipY();
  co_await PointAtButton(BackToTownButton(), _buttonHoleScale);
  if (abandoned_) co_return;
  DisableAllRaycastTargets({});

  UI::UIController* home = UI::UIController::Instance.get();
  engine::Button* shopButton = home ? home->shopButton() : nullptr;
  if (!shopButton || !ImageOf(shopButton)) {
    AbandonTutorial("the home screen has no shop button");
    co_return;
  }
  // The second FlipY cancels the first (y scale 1, -1, 1), so the hand is now mirrored in x alone;
  // the FlipX before FinishTutorial undoes that too.
  if (hand) {
    hand->FlipX();
    hand->FlipY();
  }
  co_await ShowClickAt(CentreOf(*ImageOf(shopButton)->rectTransform()), _buttonHoleScale, ImageOf(shopButton),
                       shopButton, {});
  if (abandoned_) co_return;

  // The shop is the player's now, with every control, until its close button is pressed.
  bool open = false;
  co_await WaitAtMost([] { return OpenShop() && OpenShop()->CloseButton(); }, kShopGraceSeconds, &open);
  if (!open) {
    AbandonTutorial("the shop window did not open");
    co_return;
  }
  RestoreButtons();
  RestoreRaycastTargets();
  // A flag left true by an earlier tap would end the wait below at once.
  btnClicked = false;
  engine::Ref<engine::Button> close = OpenShop()->CloseButton();
  // The listener holds a Ref and tests it, since the shop's button may outlive this script.
  engine::Ref<TutorialController> self = this;
  const engine::EventToken listener = close->onClick.Add([self] {
    if (self) self->ButtonClicked();
  });
  // A shop closed some other way (the system's back key) has been left all the same.
  co_await engine::WaitUntil([this, close] { return btnClicked || !close || !close->gameObject()->activeInHierarchy(); });
  // Without this, a later closing of the shop would still call this script.
  if (close) close->onClick.Remove(listener);
  if (hand) hand->FlipX();
  FinishTutorial();
}
