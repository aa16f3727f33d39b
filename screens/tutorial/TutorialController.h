#pragma once
// TutorialController: the base of every scripted tutorial. It starts the script when the manager
// accepts it, points the hand, waits for the taps and drops it asks for, and keeps every other
// touch away by switching the pointer hits of the other images off (the board finds its tiles
// and bag slots the same way, so this fences them in too).
#include <functional>
#include <string>
#include <vector>

#include "core/database/TutorialType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/tutorial/RaycastTargetData.h"
#include "screens/tutorial/TutorialSettings.h"

class Item;
class UIBag;
class TutorialBgController;
class TutorialHandController;
class TutorialInfoPanel;

class TutorialController : public engine::Component {
 public:
  TutorialType _tutorialType = TutorialType::Merging;
  float _onSaveLoadStartDelay = 1;
  std::string _tutorialHandTemplate;
  TutorialSettings _tutorialSettings;
  engine::tween::Sequence moveAndClickSequence, clickSequence, handShowSequence, handHideSequence;
  engine::Ref<TutorialHandController> hand;
  engine::Ref<engine::EventSystem> eventSystem;
  bool btnClicked = false;
  int itemCounter = 0;
  const Item* wantedItem = nullptr;

  TutorialType tutorialType() const { return _tutorialType; }
  // True while the script's routine runs.
  bool IsRunning() const { return script_.IsRunning(); }

  TutorialBgController* bgController() const;
  std::vector<engine::Ref<engine::Button>>& _disabledButtons() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnTutorialEnd() {}
  virtual void TryStartTutorial();
  virtual engine::Routine CreateTutorial();
  virtual void OnSaveLoaded() {}
  virtual engine::tween::Sequence Move(engine::RectTransform* target, engine::RectTransform* from,
                                       engine::RectTransform* to);
  virtual engine::tween::Sequence ShowHand(engine::RectTransform* target, engine::Vec3 pos);
  virtual engine::tween::Sequence HideHand(engine::RectTransform* target);
  virtual engine::tween::Sequence Click(engine::RectTransform* target, bool loop);
  virtual engine::Routine ShowClickAt(engine::Vec3 pos, float scale, engine::Image* clickTargetImage,
                                      engine::Button* clickTargetButton, std::function<void()> endAction);
  virtual engine::Routine ShowClickUntilItemGenerationEnd(engine::Vec3 pos, float scale, engine::Image* clickTargetImage,
                                                          engine::Button* clickTargetButton,
                                                          std::function<void()> endAction);
  virtual engine::RectTransform* CreatePanel(const std::string& panel, engine::Transform* parent);
  virtual TutorialInfoPanel* CreateInfoPanel(const std::string& panelTemplate, engine::Transform* parent);
  virtual TutorialHandController* CreateHand(const std::string& handTemplate, engine::Transform* parent);
  // The script's hand from `_tutorialHandTemplate`, made over the background's content (nothing
  // when either is missing); kept in `hand`.
  void CreateHandOnBackground();
  virtual void DisableButton(engine::Button* button);
  virtual void RestoreButtons();
  virtual void RestoreButton(engine::Button* button);

  void ShowTutorial(TutorialType type, bool saveLoaded);
  void InvokeTutorialEndAction(TutorialType tutorialType);
  UIBag* GetGenerator(int index) const;
  void GenerateItems(UIBag* bag, const Item* item, int count);
  void ItemGenerated(const Item* item);
  bool ItemsGenerated() const { return itemCounter == 0; }
  void ButtonClicked() { btnClicked = true; }
  void DisableAllRaycastTargets(const std::vector<engine::Image*>& ignoreList);
  void RestoreRaycastTargets();
  void SetInfoClickInteractable(bool interactable);
  void SetEventSystemEnabled(bool on);
  // Lets the player read and close the reward popups that are open (a quest's bag, a new
  // level): they alone take taps until every one is gone, then everything is blocked again.
  // Ends at once when none is open.
  engine::Routine WaitForPopups();
  // True while a reward popup is open.
  static bool PopupOpen();
  // The middle of a rectangle in the world, where the hand and the holes point: a control's
  // pivot need not be its middle.
  static engine::Vec3 CentreOf(const engine::RectTransform& rect);

  // The usual last step: taps and buttons back as they were, the event system on, and the
  // tutorial recorded as completed.
  void FinishTutorial();
  // Taps, buttons, the info strip's taps and the event system back as they were.
  void GiveScreenBack();
  // A step whose target is missing: said in the log, and the tutorial ends as if completed
  // rather than leaving the player with a screen that takes no touch.
  void AbandonTutorial(const std::string& why);
  bool abandoned() const { return abandoned_; }

  // The picture a button is drawn with, which the hand and the hole point at.
  static engine::Image* ImageOf(engine::Button* button);
  // The opening step of the scripts that point at one button with the hand they have just made:
  // a hole and the hand on the button, nothing else takes touches, and the wait for its tap;
  // then the hole and the hand go. A missing or vanishing button ends the tutorial.
  engine::Routine PointAtButton(engine::Button* button, float scale);
  // Waits up to `seconds` of game time for `ready` to hold; false when it never did.
  engine::Routine WaitAtMost(std::function<bool()> ready, float seconds, bool* held);
  // An info card with a title and a text: the veil dims, the card alone takes touches, and the
  // wait lasts until its close control is pressed; then the card goes.
  engine::Routine ShowInfoPanel(const std::string& panelTemplate, const std::string& titleKey,
                                const std::string& contentKey);

 protected:
  engine::Routine StartDelayed();
  // The routines' shared waits for the hand's show and hide.
  static bool SequenceOver(const engine::tween::Sequence& sequence) {
    return !sequence.IsActive() || sequence.IsComplete();
  }
  bool abandoned_ = false;

 private:
  engine::RoutineHandle script_;
  // Set while this script keeps taps, buttons or the event system from the player; a script
  // stopped before its end gives them back when it goes away.
  bool holdsScreen_ = false;
  // Where switched-off buttons are kept when no manager is there to hold them.
  mutable std::vector<engine::Ref<engine::Button>> orphanButtons_;
};
