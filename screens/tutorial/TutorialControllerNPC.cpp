#include "screens/tutorial/TutorialControllerNPC.h"

#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/database/content/NPC.h"
#include "engine/core/GameObject.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "progression/npc/NPCInTownController.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/town/TownSettings.h"
#include "progression/town/UIBackgroundScroll.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialInfoPanel.h"
#include "screens/town/UITownTasksList.h"
#include "core/localization/Localization.h"

namespace {

// How long a furniture reveal still running may hold the town's view before the scroll.
constexpr float kRevealGraceSeconds = 10;
// How long the town's background may take to scroll to the character and call back.
constexpr float kScrollGraceSeconds = 5;

void SetBackgroundScroll(bool on) {
  if (Background::UIBackgroundScroll* scroll = Background::UIBackgroundScroll::Instance.get()) scroll->SetActiveScroll(on);
}

}  // namespace

Town::NPCInTown* TutorialControllerNPC::TownCharacter(const ::NPC* npc) {
  Town::TownGlobalManager* global = Town::TownGlobalManager::Instance();
  Town::TownSettings* town = global ? global->currentTownSettings.get() : nullptr;
  if (!town || !npc) return nullptr;
  // The characters stand in the town's own interface, which may sit outside the town's object.
  Town::NPCInTownController* characters = nullptr;
  if (engine::GameObject* ui = town->TownUI()) characters = ui->GetComponentInChildren<Town::NPCInTownController>(true);
  if (!characters) characters = town->GetComponentInChildren<Town::NPCInTownController>(true);
  return characters ? characters->GetNpc(npc) : nullptr;
}

void TutorialControllerNPC::OnSaveLoaded() {
  UI_Actions::ShowHomeButtons.Invoke(true);
  DisableAllRaycastTargets({});
}

void TutorialControllerNPC::Abandon(const std::string& why) {
  SetBackgroundScroll(true);
  AbandonTutorial(why);
}

engine::Routine TutorialControllerNPC::CreateTutorial() {
  SetInfoClickInteractable(false);
  // The town's task list, opened by itself when the town must grow, would cover the character.
  if (Town::UITownTasksList* list = Town::UITownTasksList::_instance.get()) list->Close();
  DisableAllRaycastTargets({});
  SetEventSystemEnabled(false);
  co_await engine::WaitForSeconds(_startDelay);
  // A piece of furniture bought just before is still being revealed: the view is its until then.
  co_await WaitAtMost(
      [] {
        Background::UIBackgroundScroll* scroll = Background::UIBackgroundScroll::Instance.get();
        return !scroll || !scroll->IsRevealing();
      },
      kRevealGraceSeconds, nullptr);
  DisableAllRaycastTargets({});
  SetEventSystemEnabled(false);

  engine::Ref<Town::NPCInTown> character = TownCharacter(_npcToGet);
  if (!character || !character->skeletonRectTransform()) {
    Abandon("the town has no character " + std::string(_npcToGet ? _npcToGet->Name : "(none)"));
    co_return;
  }
  scrolled_ = false;
  engine::Ref<TutorialControllerNPC> self = this;
  GameAction::ScrollBgToRect.Invoke(character->skeletonRectTransform(), [self] {
    if (self) self->scrolled_ = true;
  });
  bool scrolled = false;
  co_await WaitAtMost([this] { return scrolled_; }, kScrollGraceSeconds, &scrolled);
  if (!scrolled) {
    Abandon("the town's view did not scroll to the character");
    co_return;
  }

  SetBackgroundScroll(false);
  GameAction::ShowTownNPCs.Invoke();
  co_await engine::WaitForSeconds(_bubbleShowDelay);

  engine::Ref<Town::BubbleCurrencyGeneration> bubble = character ? character->BubbleCurrencyGeneration() : nullptr;
  auto bubbleThere = [character, bubble] {
    return character && bubble && bubble->gameObject()->activeInHierarchy() && bubble->mainRect() && bubble->takeButton();
  };
  if (!bubbleThere()) {
    Abandon("the character has no coin bubble");
    co_return;
  }
  if (TutorialBgController* bg = bgController()) bg->CreateHole(CentreOf(*bubble->mainRect()), _clickHoleScale);
  // The bubble fills on the character's own time, however long that is; a character that goes
  // away meanwhile ends the wait.
  co_await engine::WaitUntil([bubble, bubbleThere] { return !bubbleThere() || bubble->readyToTake(); });
  if (!bubbleThere()) {
    Abandon("the character went away while its bubble filled");
    co_return;
  }

  engine::Ref<engine::Button> take = bubble->takeButton();
  engine::Ref<engine::Image> takeImage = ImageOf(take.get());
  if (!takeImage || !take->gameObject()->activeInHierarchy()) {
    Abandon("the full bubble has no take button");
    co_return;
  }
  TutorialBgController* bg = bgController();
  CreateHandOnBackground();
  if (hand) hand->FlipX();
  // The full bubble is a button with the coins on it: the hand points at its middle.
  ShowHand(hand ? hand->rectTransform() : nullptr, CentreOf(*takeImage->rectTransform()));
  btnClicked = false;
  const engine::EventToken listener = take->onClick.Add([self] {
    if (self) self->ButtonClicked();
  });
  DisableAllRaycastTargets({takeImage.get()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  Click(hand ? hand->rectTransform() : nullptr, true);
  co_await engine::WaitForSeconds(0.1f);

  SetEventSystemEnabled(true);
  co_await engine::WaitUntil([this, take] { return btnClicked || !take || !take->gameObject()->activeInHierarchy(); });
  if (take) take->onClick.Remove(listener);
  if (!btnClicked) {
    Abandon("the coins to take went away");
    co_return;
  }

  SetBackgroundScroll(true);
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  SetEventSystemEnabled(false);
  // A real level of the character's, saved with it.
  if (character) character->LevelUp();
  if (hand) hand->FlipX();
  if ((bg = bgController())) bg->Show();
  DisableAllRaycastTargets({});
  co_await ShowInfoPanel(_tutorialInfoPanelTemplate, _npcPanelInfoTittle, _npcPanelInfoContent);
  if (abandoned_) co_return;
  FinishTutorial();
}
