#pragma once
// Quests::UIDailyButtonOnMeringGrid: a shortcut to the daily window that pops up beside the grid
// for a few seconds whenever a daily quest is finished, with the finished sound. More quests
// finishing while it shows only play the sound again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/ui/TweenAnimation.h"

namespace Quests {

class UIDailyButtonOnMeringGrid : public engine::Component {
 public:
  // Set by the builder.
  engine::Ref<::UI::TweenAnimation> _inTween;
  engine::Ref<::UI::TweenAnimation> _outTween;
  engine::Ref<engine::GameObject> _buttonHolder;
  float _buttonVisibilityTime = 5;
  float _dailyFinishedSoundDelay = 0.1f;

  void Awake() override;
  void OnDestroy() override;

  void ShowButton();
  // The shortcut's button: the listeners of the global event open the daily window.
  void OpenDailyQuestsPanel();

 private:
  engine::Routine PlayDailyFinishedSoundAfterDelay();
  engine::Routine ButtonVisibleRoutine();
  engine::Routine HideButton();
  static float Play(const engine::Ref<::UI::TweenAnimation>& tween);

  engine::RoutineHandle _showRoutine{};
};

}  // namespace Quests
