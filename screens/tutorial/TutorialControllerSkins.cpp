/*
 * Points in turn at the skins button, a skin's buy button, the character button and the close
 * button of the skins window. The window is looked up through the shop and kept in a Ref across
 * the waits, because it may go away while a step waits for a tap. Any early end after the list was
 * locked must also unlock it, and most such ends shut the window too.
 */
#include "screens/tutorial/TutorialControllerSkins.h"

#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "engine/core/GameObject.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/town/UITownTasksList.h"
#include "screens/ui/UIController.h"
#include "shop/ShopController.h"

namespace {

// How long the skins window may take to come up after the skins button's tap.
constexpr float kWindowGraceSeconds = 3;

}  // namespace

// A window that exists but is inactive counts as closed, which the opening wait and ShutWindow
// both rely on.
UI_SkinsPanel* TutorialControllerSkins::OpenWindow() {
  ShopController* shop = ShopController::Instance();
  engine::GameObject* window = shop ? shop->skinsPanel.get() : nullptr;
  return window && window->activeInHierarchy() ? window->GetComponent<UI_SkinsPanel>() : nullptr;
}

void TutorialControllerSkins::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

// The first target, the skins button, sits among the home screen's buttons, so a resumed game
// shows those and not the merge screen.
void TutorialControllerSkins::OnSaveLoaded() {
  UI_Actions::ShowHomeButtons.Invoke(true);
  DisableAllRaycastTargets({});
}

void TutorialControllerSkins::ShutWindow() {
  if (UI_SkinsPanel* window = OpenWindow()) {
    // The lock is lifted before hiding, or the list could still be stuck when the window is next
    // opened.
    window->SetScrollActive(true);
    window->gameObject()->SetActive(false);
  }
}

void TutorialControllerSkins::AbandonWithWindowShut(const std::string& why) {
  ShutWindow();
  AbandonTutorial(why);
}

engine::Routine TutorialControllerSkins::CreateTutorial() {
  // The town's task list, opened by itself when the town must grow, would cover the button.
  if (Town::UITownTasksList* list = Town::UITownTasksList::_instance.get()) list->Close();
  DisableAllRaycastTargets({});
  GameAction::EnableSkinsButton.Invoke();
  co_await engine::WaitForSeconds(0.2f);

  CreateHandOnBackground();
  if (hand) hand->FlipX();
  UI::UIController* home = UI::UIController::Instance.get();
  co_await PointAtButton(home ? home->skinsButton() : nullptr, _buttonHoleScale);
  if (abandoned_) co_return;
  DisableAllRaycastTargets({});

  // The window registers itself with the shop when it opens; its free skin is the one to take.
  bool open = false;
  co_await WaitAtMost([] { return OpenWindow() != nullptr; }, kWindowGraceSeconds, &open);
  if (!open) {
    AbandonTutorial("the skins window did not open");
    co_return;
  }
  engine::Ref<UI_SkinsPanel> window = OpenWindow();
  engine::Button* buy = window->FirstSkinBuyButton();
  // The button must be there, have an image to aim at, and be active; otherwise the hand would
  // wait for a tap that cannot come.
  if (!buy || !ImageOf(buy) || !buy->gameObject()->activeInHierarchy()) {
    AbandonWithWindowShut("the skins window lists no free skin");
    co_return;
  }
  // The list holds still while the hand points into it.
  window->SetScrollActive(false);
  co_await ShowClickAt(CentreOf(*ImageOf(buy)->rectTransform()), _skinButtonHoleScale, ImageOf(buy), buy, {});
  // Done before the abandoned_ check, so the list scrolls again whether the step succeeded or not.
  if (window) window->SetScrollActive(true);
  // Here the step itself ended the tutorial, so only the window is left to shut.
  if (abandoned_) {
    ShutWindow();
    co_return;
  }

  // Asked for only after the purchase step; a window destroyed meanwhile gives null and leads to
  // the abandon branch.
  engine::Button* change = window ? window->CharacterChangeButton() : nullptr;
  if (!ImageOf(change)) {
    AbandonWithWindowShut("the skins window has no character button");
    co_return;
  }
  co_await ShowClickAt(CentreOf(*ImageOf(change)->rectTransform()), _skinButtonHoleScale, ImageOf(change), change, {});
  if (abandoned_) {
    ShutWindow();
    co_return;
  }

  engine::Button* close = window ? window->CloseButton() : nullptr;
  if (!ImageOf(close)) {
    AbandonWithWindowShut("the skins window has no close button");
    co_return;
  }
  co_await ShowClickAt(CentreOf(*ImageOf(close)->rectTransform()), _buttonHoleScale, ImageOf(close), close, {});
  if (abandoned_) co_return;
  // Cancels the FlipX made when the hand was created.
  if (hand) hand->FlipX();
  FinishTutorial();
}
