/*
 * Runs a scripted tutorial as a chain of routines: a start request is put to the manager, and once
 * accepted CreateTutorial runs, using the step routines here to block input, point the hand, wait
 * for a tap or an item, and tidy up. The records of blocked images and disabled buttons live in
 * the manager, so they are shared between scripts. The hand's tweens are kept in member sequences,
 * which the steps poll to know when an animation is over. However a script ends, GiveScreenBack
 * has to run: FinishTutorial and AbandonTutorial lead to it, and OnDisable calls it while
 * holdsScreen_ is set.
 */
#include "screens/tutorial/TutorialController.h"

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/generator/ItemGenerator.h"
#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/database/GameEnums.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "progression/GameManager.h"
#include "screens/rewards/UIPopup.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialInfoPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/ui/ButtonInteractableController.h"
#include "screens/ui/UIButton.h"
#include "core/localization/Localization.h"

namespace {

TutorialManager* Manager() { return TutorialManager::Instance.get(); }

void SetTextLook(engine::GameObject* go, bool interactable) {
  if (auto* looks = go->GetComponent<ButtonInteractableController>()) looks->SetInteractable(interactable);
}

// Switches the typed button (and its own hover and drop handling) on or off with its button.
void SetTypedButton(engine::Button* button, bool on) {
  if (auto* typed = button->gameObject()->GetComponent<UI::UIButton>()) typed->SetEnabled(on);
}

}  // namespace

// The steps ask for this again after each wait instead of keeping the pointer, because the
// background may be gone or replaced by the time a routine resumes.
TutorialBgController* TutorialController::bgController() const {
  TutorialManager* manager = Manager();
  return manager ? manager->currentTutorialBgController.get() : nullptr;
}

// With a manager the list is common to the scripts, so buttons one script switched off can be
// restored by another. The fallback list belongs to this script alone and is mutable because this
// getter is const.
std::vector<engine::Ref<engine::Button>>& TutorialController::_disabledButtons() const {
  TutorialManager* manager = Manager();
  return manager ? manager->_disabledButtons() : orphanButtons_;
}

void TutorialController::Awake() { eventSystem = engine::FindObjectOfType<engine::EventSystem>(); }

void TutorialController::OnEnable() {
  // Each subscription needs its counterpart in OnDisable. While disabled, the script hears no
  // start request and counts no generated item.
  GameAction::ShowTutorial.Add(this, &TutorialController::ShowTutorial);
  GameAction::ItemGenerated.Add(this, &TutorialController::ItemGenerated);
  GameAction::InvokeTutorialEndAction.Add(this, &TutorialController::InvokeTutorialEndAction);
}

void TutorialController::OnDisable() {
  GameAction::ShowTutorial.Remove(this, &TutorialController::ShowTutorial);
  GameAction::ItemGenerated.Remove(this, &TutorialController::ItemGenerated);
  GameAction::InvokeTutorialEndAction.Remove(this, &TutorialController::InvokeTutorialEndAction);
  // The script's routine has stopped with this component: what it blocked would stay blocked.
  if (holdsScreen_) GiveScreenBack();
}

void TutorialController::TryStartTutorial() {
  // The same tutorial asked for twice would stack a second veil and script over the first.
  if (IsRunning()) return;
  TutorialManager* manager = Manager();
  // The manager can refuse, and nothing of this script has changed by then. The flag below is
  // reset only after acceptance, so a script that was abandoned before can run afresh.
  if (!manager || !manager->TryShowTutorial(_tutorialType)) return;
  abandoned_ = false;
  script_ = StartRoutine(CreateTutorial());
}

// The default script is a single empty frame. It does not call FinishTutorial, so an override has
// to do that itself to get its tutorial recorded as completed.
engine::Routine TutorialController::CreateTutorial() { co_await engine::NextFrame(); }

void TutorialController::ShowTutorial(TutorialType type, bool saveLoaded) {
  if (type != _tutorialType) return;
  if (!saveLoaded) {
    TryStartTutorial();
    return;
  }
  // On a resume the hook runs at once, while the script itself waits out _onSaveLoadStartDelay.
  OnSaveLoaded();
  StartRoutine(StartDelayed());
}

// This routine is not held in script_, so IsRunning stays false during the delay. If a direct
// request starts the script meanwhile, the delayed one is dropped by the IsRunning test in
// TryStartTutorial as long as that script is still running.
engine::Routine TutorialController::StartDelayed() {
  co_await engine::WaitForSeconds(_onSaveLoadStartDelay);
  TryStartTutorial();
}

// Only forwards to the OnTutorialEnd hook, which is empty in this class. Input is not given back
// here; that is the work of FinishTutorial.
void TutorialController::InvokeTutorialEndAction(TutorialType tutorialType) {
  if (tutorialType == _tutorialType) OnTutorialEnd();
}

// ---------------------------------------------------------------- the hand

engine::tween::Sequence TutorialController::ShowHand(engine::RectTransform* target, engine::Vec3 pos) {
  // An unfinished show is killed first, so two tweens never pull at the same scale from this
  // member. Without a target the member becomes an empty sequence, leaving the waits that poll it
  // with nothing to wait for.
  handShowSequence.Kill();
  if (!target) return handShowSequence = {};
  target->SetPosition(pos);
  const TweenSettingsScale& up = _tutorialSettings.handShowScaleUp();
  // The callback runs later than this call, when the hand may already be destroyed, so it holds a
  // Ref and tests it rather than capturing the raw pointer.
  engine::Ref<engine::RectTransform> t = target;
  handShowSequence = engine::tween::NewSequence();
  handShowSequence.AppendCallback([t] {
    if (t) t->SetLocalScale({0, 0, 1});
  });
  handShowSequence.Append(engine::tween::DOScale(*target, up.scaleAmount, up.tweenTime).SetEase(up.tweenEase));
  handShowSequence.AppendInterval(up.delay);
  return handShowSequence;
}

// The hand is scaled, not destroyed, so the next ShowHand can use the same object again.
engine::tween::Sequence TutorialController::HideHand(engine::RectTransform* target) {
  handHideSequence.Kill();
  if (!target) return handHideSequence = {};
  const TweenSettingsScale& down = _tutorialSettings.handHideScaleDown();
  handHideSequence = engine::tween::NewSequence();
  handHideSequence.Append(engine::tween::DOScale(*target, down.scaleAmount, down.tweenTime).SetEase(down.tweenEase));
  handHideSequence.AppendInterval(down.delay);
  return handHideSequence;
}

engine::tween::Sequence TutorialController::Click(engine::RectTransform* target, bool loop) {
  clickSequence.Kill();
  if (!target) return clickSequence = {};
  clickSequence = engine::tween::NewSequence();
  for (const TweenSettingsScale* step : {&_tutorialSettings.clickScaleDown(), &_tutorialSettings.clickScaleUp(),
                                         &_tutorialSettings.clickScaleBackToNormal()}) {
    // Each scale and its pause are appended in turn, so one pass lasts the sum of them all. With
    // tween times of 0.2 and delays of 0.1 for the three steps, for example, that is 0.9 seconds.
    clickSequence.Append(engine::tween::DOScale(*target, step->scaleAmount, step->tweenTime).SetEase(step->tweenEase));
    clickSequence.AppendInterval(step->delay);
  }
  // A count of -1 repeats without end, so waiting for a looped click to complete would hang. The
  // steps stop it with Kill before HideHand, since both animate the hand's scale.
  if (loop) clickSequence.SetLoops(-1, engine::LoopType::Restart);
  return clickSequence;
}

engine::tween::Sequence TutorialController::Move(engine::RectTransform* target, engine::RectTransform* from,
                                                 engine::RectTransform* to) {
  moveAndClickSequence.Kill();
  if (!target || !from || !to) return moveAndClickSequence = {};
  engine::Image* image = target->gameObject()->GetComponentInChildren<engine::Image>();
  const TutorialSettings& s = _tutorialSettings;
  // Both ends of the drag are worked out once, before the loop is built. If either control moves
  // afterwards, the hand keeps travelling between the old points until Move is called again.
  const engine::Vec3 destination = s.moveFromTo().overridePostiton ? s.moveFromTo().targetPosition : CentreOf(*to);
  const engine::Vec3 start = CentreOf(*from);
  target->SetPosition(start);
  engine::Ref<engine::RectTransform> t = target;
  engine::Ref<engine::Image> faded = image;
  auto scaleTo = [target](const TweenSettingsScale& r) {
    return engine::tween::DOScale(*target, r.scaleAmount, r.tweenTime).SetEase(r.tweenEase);
  };
  moveAndClickSequence = engine::tween::NewSequence();
  // Every pass starts again where the drag begins, unseen and fully opaque.
  moveAndClickSequence.AppendCallback([t, faded, start] {
    if (t) {
      t->SetPosition(start);
      t->SetLocalScale({0, 0, 1});
    }
    if (faded) engine::tween::DOFade(*faded, 1, 0.1f);
  });
  moveAndClickSequence.Append(scaleTo(s.moveHandClickScaleStart())).AppendInterval(s.moveHandClickScaleStart().delay);
  moveAndClickSequence.Append(scaleTo(s.moveHandClickScale())).AppendInterval(s.moveHandClickScale().delay);
  moveAndClickSequence.Append(
      engine::tween::DOMove(*target, destination, s.moveFromTo().tweenTime).SetEase(s.moveFromTo().tweenEase));
  moveAndClickSequence.AppendInterval(s.moveFromTo().delay);
  moveAndClickSequence.Append(scaleTo(s.moveHandNormalScale()));
  // Join runs the fade alongside the release scale instead of after it. The two delays that follow
  // add up: 0.2 and 0.3 would leave half a second before the next pass.
  if (image)
    moveAndClickSequence.Join(engine::tween::DOFade(*image, s.moveHandExitFade().fadeAmount, s.moveHandExitFade().tweenTime)
                                  .SetEase(s.moveHandExitFade().tweenEase));
  moveAndClickSequence.AppendInterval(s.moveHandNormalScale().delay);
  moveAndClickSequence.AppendInterval(s.moveHandExitFade().delay);
  moveAndClickSequence.SetLoops(-1, engine::LoopType::Restart);
  // A kill can land in the middle of the exit fade and leave the hand half transparent for the
  // next gesture, so it is brought back to full opacity.
  moveAndClickSequence.OnKill([faded] {
    if (faded) engine::tween::DOFade(*faded, 1, 0.1f);
  });
  return moveAndClickSequence;
}

// ---------------------------------------------------------------- point and wait

engine::Routine TutorialController::ShowClickAt(engine::Vec3 pos, float scale, engine::Image* clickTargetImage,
                                                engine::Button* clickTargetButton, std::function<void()> endAction) {
  // The raw arguments are turned into Refs before the first wait, because the image or button can
  // be destroyed while this routine is suspended.
  engine::Ref<engine::Image> image = clickTargetImage;
  engine::Ref<engine::Button> button = clickTargetButton;
  TutorialBgController* bg = bgController();
  DisableAllRaycastTargets({});
  if (bg) bg->ClearHoles();
  HideHand(hand ? hand->rectTransform() : nullptr);
  // Touches stay off while the hand hides and shows, so an early tap cannot count before the
  // player has been shown where to press.
  SetEventSystemEnabled(false);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  if (!button || !image) {
    AbandonTutorial("the button to tap is gone");
    co_return;
  }
  // Reset before the listener is added; a tap left over from an earlier step would otherwise end
  // this one at once.
  btnClicked = false;
  // The listener outlives this routine when the routine is stopped before it removes it.
  engine::Ref<TutorialController> self = this;
  const engine::EventToken listener = button->onClick.Add([self] {
    if (self) self->ButtonClicked();
  });
  if ((bg = bgController())) bg->CreateHole(pos, scale);
  ShowHand(hand ? hand->rectTransform() : nullptr, pos);
  DisableAllRaycastTargets({image.get()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  Click(hand ? hand->rectTransform() : nullptr, true);
  co_await engine::WaitForSeconds(0.1f);

  SetEventSystemEnabled(true);
  // A button that goes away while it is awaited ends the tutorial instead of the wait.
  co_await engine::WaitUntil([this, button] { return btnClicked || !button || !button->gameObject()->activeInHierarchy(); });
  if (button) button->onClick.Remove(listener);
  if (!btnClicked) {
    AbandonTutorial("the button to tap went away");
    co_return;
  }

  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
  // Reached only after a real tap and once the hand has gone; the abandoned paths return without
  // calling it. The other images are still blocked here, ready for the next step.
  if (endAction) endAction();
}

// Ends on the item count, not on a tap, so the player may press several times. GenerateItems must
// have set the count beforehand: with itemCounter at 0, ItemsGenerated holds immediately and the
// wait passes straight through.
engine::Routine TutorialController::ShowClickUntilItemGenerationEnd(engine::Vec3 pos, float scale,
                                                                    engine::Image* clickTargetImage, engine::Button*,
                                                                    std::function<void()> endAction) {
  engine::Ref<engine::Image> image = clickTargetImage;
  TutorialBgController* bg = bgController();
  DisableAllRaycastTargets({});
  if (bg) bg->ClearHoles();
  HideHand(hand ? hand->rectTransform() : nullptr);
  SetEventSystemEnabled(false);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });

  if (!image) {
    AbandonTutorial("the generator slot to tap is gone");
    co_return;
  }
  if ((bg = bgController())) bg->CreateHole(pos, scale);
  ShowHand(hand ? hand->rectTransform() : nullptr, pos);
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  Click(hand ? hand->rectTransform() : nullptr, true);
  DisableAllRaycastTargets({image.get()});
  co_await engine::WaitForSeconds(0.1f);

  SetEventSystemEnabled(true);
  co_await engine::WaitUntil([this] { return ItemsGenerated(); });

  DisableAllRaycastTargets({});
  if ((bg = bgController())) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
  if (endAction) endAction();
}

// ---------------------------------------------------------------- panels and the hand

engine::RectTransform* TutorialController::CreatePanel(const std::string& panel, engine::Transform* parent) {
  engine::GameObject* go = engine::Instantiate(panel, parent);
  return go->GetComponent<engine::RectTransform>();
}

TutorialInfoPanel* TutorialController::CreateInfoPanel(const std::string& panelTemplate, engine::Transform* parent) {
  return engine::Instantiate(panelTemplate, parent)->GetComponent<TutorialInfoPanel>();
}

TutorialHandController* TutorialController::CreateHand(const std::string& handTemplate, engine::Transform* parent) {
  return engine::Instantiate(handTemplate, parent)->GetComponent<TutorialHandController>();
}

void TutorialController::CreateHandOnBackground() {
  TutorialBgController* bg = bgController();
  if (bg && bg->contentParent() && !_tutorialHandTemplate.empty())
    hand = CreateHand(_tutorialHandTemplate, bg->contentParent());
}

// ---------------------------------------------------------------- buttons and taps

void TutorialController::DisableButton(engine::Button* button) {
  if (!button) return;
  // Marks that something is withheld, so that OnDisable gives it back if the script stops early.
  holdsScreen_ = true;
  SetTypedButton(button, false);
  button->SetInteractable(false);
  _disabledButtons().push_back(button);
}

void TutorialController::RestoreButtons() {
  // No earlier state is kept for these buttons: each one still alive comes back switched on.
  // Destroyed ones are skipped.
  for (auto& button : _disabledButtons()) {
    if (!button) continue;
    SetTypedButton(button.get(), true);
    button->SetInteractable(true);
  }
  _disabledButtons().clear();
}

void TutorialController::RestoreButton(engine::Button* button) {
  // A button that was never listed is left alone. The entry stays in the list, so a later
  // RestoreButtons simply switches the same button on again.
  for (auto& listed : _disabledButtons())
    if (listed.get() == button && button) {
      SetTypedButton(button, true);
      button->SetInteractable(true);
      return;
    }
}

void TutorialController::DisableAllRaycastTargets(const std::vector<engine::Image*>& ignoreList) {
  // The previous block is undone first, so the records made below hold the original states.
  // Blocking on top of a block would record the buttons as not interactable, and they would be
  // restored that way. Each call therefore replaces the last one instead of adding to it.
  RestoreRaycastTargets();
  holdsScreen_ = true;
  TutorialManager* manager = Manager();
  if (!manager) return;
  // A highlighted picture may sit inside the control that takes its taps (a bag slot's icon in
  // the slot): that control's button stays usable, or the tap on the picture would go nowhere.
  std::vector<engine::Button*> kept;
  for (engine::Image* image : ignoreList)
    if (image)
      if (auto* reached = image->gameObject()->GetComponentInParent<engine::Button>()) kept.push_back(reached);
  auto isKept = [&kept](engine::Button* b) { return b && std::find(kept.begin(), kept.end(), b) != kept.end(); };
  for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
    engine::GameObject* go = image->gameObject();
    engine::Button* button = go->GetComponent<engine::Button>();
    // Images on the ignore list are made to take hits even if they did not before. No record is
    // made of that, so RestoreRaycastTargets leaves them as set here.
    if (std::find(ignoreList.begin(), ignoreList.end(), image) != ignoreList.end()) {
      if (button) button->SetInteractable(true);
      SetTextLook(go, true);
      image->SetRaycastTarget(true);
      continue;
    }
    if (isKept(button)) {
      button->SetInteractable(true);
      SetTextLook(go, true);
      // The kept button's own picture stops taking hits, so only the highlighted image inside it
      // can be pressed. The record carries no button, which means restoring it leaves the button's
      // state untouched.
      if (image->raycastTarget()) {
        RaycastTargetData record;
        record.image = image;
        manager->raycastTargets().push_back(record);
        image->SetRaycastTarget(false);
      }
      continue;
    }
    // An image that already ignores hits gets no record, so restoring cannot switch it on by
    // mistake.
    if (!image->raycastTarget()) continue;
    RaycastTargetData record;
    record.image = image;
    if (button) {
      SetTextLook(go, false);
      record.button = button;
      // The state is saved so that a button already greyed out stays so: recorded as false, it is
      // restored as false, together with its look.
      record.defaultButtonState = button->interactable();
      button->SetInteractable(false);
    }
    manager->raycastTargets().push_back(record);
    image->SetRaycastTarget(false);
  }
}

void TutorialController::RestoreRaycastTargets() {
  TutorialManager* manager = Manager();
  if (!manager) return;
  for (const RaycastTargetData& record : manager->raycastTargets()) {
    if (record.image) record.image->SetRaycastTarget(record.defaultRaycastState);
    if (record.button) {
      record.button->SetInteractable(record.defaultButtonState);
      SetTextLook(record.button->gameObject(), record.defaultButtonState);
    }
  }
  // Emptying the list makes a second restore harmless, and lets DisableAllRaycastTargets begin
  // with fresh records.
  manager->raycastTargets().clear();
}

void TutorialController::SetInfoClickInteractable(bool interactable) {
  if (!interactable) holdsScreen_ = true;
  GameAction::SetInfoClickInteractable.Invoke(interactable);
}

void TutorialController::SetEventSystemEnabled(bool on) {
  // Switching on does not clear the flag, because images or buttons may still be blocked; only
  // GiveScreenBack clears it.
  if (!on) holdsScreen_ = true;
  if (!eventSystem) eventSystem = engine::FindObjectOfType<engine::EventSystem>(true);
  if (eventSystem) eventSystem->SetEnabled(on);
}

engine::Vec3 TutorialController::CentreOf(const engine::RectTransform& rect) {
  // The rectangle is relative to the pivot. A 100 by 40 control with its pivot in the bottom left
  // corner has its local centre at (50, 20), which is then carried into the world.
  const engine::Rect r = rect.rect();
  return rect.TransformPoint({r.center().x, r.center().y, 0});
}

// ---------------------------------------------------------------- popups

bool TutorialController::PopupOpen() {
  for (UI::UIPopup* popup : engine::FindObjectsOfType<UI::UIPopup>())
    if (popup->isActiveAndEnabled()) return true;
  return false;
}

engine::Routine TutorialController::WaitForPopups() {
  if (!PopupOpen()) co_return;
  // The waits below watch only the popups found at the start of a pass. One that opens in the
  // meantime is caught by the next pass, with its own images let through.
  while (PopupOpen()) {
    // Everything else stays blocked; the popups' own pictures take the taps they took before.
    RestoreRaycastTargets();
    // Collected after the restore and before the new block, the one moment when raycastTarget
    // tells which popup images normally take taps.
    std::vector<engine::Image*> open;
    std::vector<engine::Ref<UI::UIPopup>> popups;
    for (UI::UIPopup* popup : engine::FindObjectsOfType<UI::UIPopup>()) {
      popups.emplace_back(popup);
      for (engine::Image* image : popup->GetComponentsInChildren<engine::Image>())
        if (image->raycastTarget()) open.push_back(image);
    }
    DisableAllRaycastTargets(open);
    SetEventSystemEnabled(true);
    // The waits read the list where it lives, in this routine's frame.
    const auto& shown = popups;
    co_await engine::WaitUntil([&shown] {
      for (const auto& popup : shown)
        if (popup && popup->isActiveAndEnabled() && popup->_PopupState == UI::PopupState::NONE) return false;
      return true;
    });
    // A closing popup flies its reward home before it goes; the board waits for it.
    co_await engine::WaitUntil([&shown] {
      for (const auto& popup : shown)
        if (popup && popup->isActiveAndEnabled()) return false;
      return true;
    });
  }
  DisableAllRaycastTargets({});
}

// ---------------------------------------------------------------- generators

UIBag* TutorialController::GetGenerator(int index) const {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  UIBags* bags = screen ? screen->uIBags() : nullptr;
  return bags ? bags->GetBag(index) : nullptr;
}

void TutorialController::GenerateItems(UIBag* bag, const Item* item, int count) {
  // Set before the generator is told, so the first drop already counts. ItemGenerated compares
  // pointers, so this must be the very Item object the generator reports, not an equal copy.
  wantedItem = item;
  itemCounter = count;
  if (ItemGenerator* generator = ItemGenerator::Instance()) generator->SetForcedItem(bag, item);
}

void TutorialController::ItemGenerated(const Item* item) {
  if (!item || item != wantedItem || itemCounter <= 0) return;
  // For a count of 3 the counter goes 3, 2, 1, 0. On the last item the wanted one is forgotten as
  // well, so further drops of it are ignored and the counter cannot go below zero.
  if (itemCounter == 1) wantedItem = nullptr;
  --itemCounter;
}

// ---------------------------------------------------------------- the end

void TutorialController::FinishTutorial() {
  // Input is given back before the completion is reported, because completing may start the next
  // tutorial. In the reverse order this call could undo the blocks that script had just set up in
  // the shared lists.
  GiveScreenBack();
  if (TutorialManager* manager = Manager()) manager->ComepleteTutorial(_tutorialType);
}

void TutorialController::GiveScreenBack() {
  SetInfoClickInteractable(true);
  // The blocked images first: a button switched off before it was blocked was recorded as not
  // interactable, and restored after the buttons it would stay dead.
  RestoreRaycastTargets();
  RestoreButtons();
  // A chain's last script must not leave the screen deaf to touches.
  SetEventSystemEnabled(true);
  holdsScreen_ = false;
}

void TutorialController::AbandonTutorial(const std::string& why) {
  engine::Log::Warning(std::string("[TutorialController]The ") + EnumName(_tutorialType) + " tutorial cannot go on (" +
                       why + "); it ends here");
  // The co_return in a failed step ends only that step, not the script awaiting it. Scripts should
  // check abandoned() after each step and stop, or they would carry on after the tutorial has been
  // completed.
  abandoned_ = true;
  // These two can loop without end, so they are stopped here; the show and hide sequences finish
  // by themselves.
  moveAndClickSequence.Kill();
  clickSequence.Kill();
  FinishTutorial();
}

// ---------------------------------------------------------------- shared steps

engine::Image* TutorialController::ImageOf(engine::Button* button) {
  if (!button) return nullptr;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) return image;
  return button->gameObject()->GetComponentInChildren<engine::Image>();
}

// Expects a hand that has just been made, so it starts with the show and has no hide to wait for.
// On return the block that leaves this one button open is still in place, until the next step or
// GiveScreenBack replaces it.
engine::Routine TutorialController::PointAtButton(engine::Button* button, float scale) {
  engine::Ref<engine::Button> target = button;
  engine::Ref<engine::Image> image = ImageOf(button);
  if (!target || !image || !target->gameObject()->activeInHierarchy()) {
    AbandonTutorial("the button to tap is not there");
    co_return;
  }
  const engine::Vec3 at = CentreOf(*image->rectTransform());
  if (TutorialBgController* bg = bgController()) bg->CreateHole(at, scale);
  ShowHand(hand ? hand->rectTransform() : nullptr, at);
  SetEventSystemEnabled(false);
  btnClicked = false;
  engine::Ref<TutorialController> self = this;
  const engine::EventToken listener = target->onClick.Add([self] {
    if (self) self->ButtonClicked();
  });
  DisableAllRaycastTargets({image.get()});
  co_await engine::WaitUntil([this] { return SequenceOver(handShowSequence); });

  Click(hand ? hand->rectTransform() : nullptr, true);
  co_await engine::WaitForSeconds(0.1f);
  SetEventSystemEnabled(true);
  co_await engine::WaitUntil(
      [this, target] { return btnClicked || !target || !target->gameObject()->activeInHierarchy(); });
  if (target) target->onClick.Remove(listener);
  if (!btnClicked) {
    AbandonTutorial("the button to tap went away");
    co_return;
  }
  if (TutorialBgController* bg = bgController()) bg->ClearHoles();
  clickSequence.Kill();
  HideHand(hand ? hand->rectTransform() : nullptr);
  co_await engine::WaitUntil([this] { return SequenceOver(handHideSequence); });
}

engine::Routine TutorialController::WaitAtMost(std::function<bool()> ready, float seconds, bool* held) {
  float waited = 0;
  // The condition is tested before the first frame, so one that already holds costs no wait. Time
  // is added in whole frames and can overshoot: a limit of 0.05 with frames of 0.02 ends after
  // three of them, at 0.06.
  while (!ready() && waited < seconds) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  // Tested once more, so a condition that came true on the last frame still counts. The caller's
  // bool must stay alive until the routine ends; null means the result is not wanted.
  if (held) *held = ready();
}

engine::Routine TutorialController::ShowInfoPanel(const std::string& panelTemplate, const std::string& titleKey,
                                                  const std::string& contentKey) {
  TutorialBgController* bg = bgController();
  engine::RectTransform* content = bg ? bg->contentParent() : nullptr;
  engine::Ref<TutorialInfoPanel> panel =
      content && !panelTemplate.empty() ? CreateInfoPanel(panelTemplate, content) : nullptr;
  if (!panel) {
    AbandonTutorial("no info card to show");
    co_return;
  }
  panel->SetTitle(Localization::GetTranslation(titleKey));
  panel->SetContent(Localization::GetTranslation(contentKey));
  SetEventSystemEnabled(true);
  // A card destroyed by something else also ends the wait, otherwise the script would hang on a
  // panel that can no longer be closed.
  co_await engine::WaitUntil([panel] { return !panel || panel->closing(); });
  // Touches are left off on return, so the next step has to switch the event system on again.
  SetEventSystemEnabled(false);
  if (panel) panel->Close();
}
