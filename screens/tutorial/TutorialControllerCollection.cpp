#include "screens/tutorial/TutorialControllerCollection.h"

#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "screens/collection/UICollection.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/town/UITownTasksList.h"
#include "screens/ui/UIController.h"

namespace {

// How long the book may take to come up after its button's tap.
constexpr float kBookGraceSeconds = 3;

}  // namespace

void TutorialControllerCollection::OnTutorialEnd() { UI_Actions::ShowHomeButtons.Invoke(true); }

void TutorialControllerCollection::OnSaveLoaded() {
  UI_Actions::ShowHomeButtons.Invoke(true);
  DisableAllRaycastTargets({});
}

engine::Routine TutorialControllerCollection::CreateTutorial() {
  SetInfoClickInteractable(false);
  // The town's task list, opened by itself when the town must grow, would cover the button.
  if (Town::UITownTasksList* list = Town::UITownTasksList::_instance.get()) list->Close();
  DisableAllRaycastTargets({});
  GameAction::EnableCollectionButton.Invoke();
  co_await engine::WaitForSeconds(0.2f);

  CreateHandOnBackground();
  if (hand) hand->FlipX();
  UI::UIController* home = UI::UIController::Instance.get();
  co_await PointAtButton(home ? home->collectionButton() : nullptr, _buttonHoleScale);
  if (abandoned_) co_return;

  // The book comes up with the tap; its first item's gift is what the hand shows next.
  bool ready = false;
  co_await WaitAtMost(
      [] {
        Collection::UICollection* book = Collection::UICollection::Instance.get();
        return book && book->firstGiftButton() && book->firstGiftButtonImage() &&
               book->firstGiftButtonImage()->gameObject()->activeInHierarchy() &&
               book->firstGiftButton()->IsInteractable();
      },
      kBookGraceSeconds, &ready);
  if (!ready) {
    AbandonTutorial("the collection book has no gift to claim");
    co_return;
  }
  DisableAllRaycastTargets({});
  Collection::UICollection* book = Collection::UICollection::Instance.get();
  engine::Image* gift = book->firstGiftButtonImage();
  co_await ShowClickAt(CentreOf(*gift->rectTransform()), _giftHoleScale, gift, book->firstGiftButton(), {});
  if (abandoned_) co_return;
  FinishTutorial();
}
