#pragma once
// Quests::Bubble: one speech-bubble layout over the quest giver - one slot, two slots, or the
// build-the-town bubble without slots - with its give button, which grows in when the quest can
// be handed in.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/quests/WhimSpeechBubbleItem.h"

namespace Quests {

enum class BubbleType : int { SINGLE = 0, DOUBLE = 1, City = 2 };

class Bubble : public engine::Component {
 public:
  static constexpr float kGiveButtonTweenSeconds = 0.3f;

  // Raised when one of its slots shows its tick for the first time.
  engine::Event<> OnPartTaskCompleted;
  BubbleType _Type = BubbleType::SINGLE;
  std::vector<engine::Ref<WhimSpeechBubbleItem>> _WhimSpeechBubbleItems;
  engine::Ref<engine::Button> _GiveButton;
  engine::Ref<engine::Animator> _Animator;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::tween::Tween _GiveButtonScallingTweener;

  engine::Button* GiveButton() const { return _GiveButton.get(); }
  BubbleType Type() const { return _Type; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // `start`: the slots only, at once. Otherwise the animator's "show", the slots (fading in,
  // after the slot delay when `delayed`, or out at once) and the give button's object.
  virtual void SetVisibile(bool value, bool start, bool delayed);
  // Scales the give button in (interactable once grown) or out (not interactable from the start).
  virtual void OnShouldTurnGiveButton(bool value, bool immediately);
  // Fills the slots when the list fits the layout (two for DOUBLE, one for SINGLE).
  void SetupItems(const std::vector<std::shared_ptr<WhimProgression>>& whims);

 private:
  void PartTaskCompleted() { OnPartTaskCompleted.Invoke(); }
  bool subscribed_ = false;
};

// The bubble that asks the player to build the town.
class BubbleBuildCity : public Bubble {};

}  // namespace Quests
