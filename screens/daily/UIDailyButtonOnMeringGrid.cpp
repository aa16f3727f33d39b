/*
 * Shows a shortcut for a while when a daily quest finishes. The DailyTaskFinished event starts two
 * independent routines, one for the sound and one that plays the in tween, waits, plays the out
 * tween and hides the holder. A press on the shortcut cuts the second one short and hides the
 * holder early.
 */
#include "screens/daily/UIDailyButtonOnMeringGrid.h"

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/GlobalEventManager.h"
#include "shop/daily/DailyQuestManager.h"

namespace Quests {

void UIDailyButtonOnMeringGrid::Awake() {
  if (_buttonHolder) _buttonHolder->SetActive(false);
  GameAction::DailyTaskFinished.Add(this, &UIDailyButtonOnMeringGrid::ShowButton);
}

void UIDailyButtonOnMeringGrid::OnDestroy() {
  GameAction::DailyTaskFinished.Remove(this, &UIDailyButtonOnMeringGrid::ShowButton);
}

void UIDailyButtonOnMeringGrid::ShowButton() {
  // A quest finished while the merge screen is out of sight has no pop-up to show.
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(PlayDailyFinishedSoundAfterDelay());
  // An active holder means a showing is already under way, so its tween and its time are not
  // restarted.
  if (!_buttonHolder || _buttonHolder->activeSelf()) return;
  _buttonHolder->SetActive(true);
  _showRoutine = StartRoutine(ButtonVisibleRoutine());
}

engine::Routine UIDailyButtonOnMeringGrid::PlayDailyFinishedSoundAfterDelay() {
  co_await engine::WaitForSeconds(_dailyFinishedSoundDelay);
  // Looked up after the wait, as the application may have begun to quit in the meantime.
  const DailyQuestManager* manager = DailyQuestManager::applicationIsQuitting() ? nullptr : DailyQuestManager::Instance();
  const DailyQuestSettings* settings = manager ? manager->Settings() : nullptr;
  if (auto* audio = AudioController::instance(); audio && settings) audio->UseSound(settings->dailyCompleteSound);
}

// Restarts the tween and returns its length for the caller to wait out; a missing tween counts as
// 0 seconds.
float UIDailyButtonOnMeringGrid::Play(const engine::Ref<::UI::TweenAnimation>& tween) {
  if (!tween) return 0;
  tween->DORestart();
  return tween->Duration();
}

engine::Routine UIDailyButtonOnMeringGrid::ButtonVisibleRoutine() {
  // The visible time counts from the end of the in tween: a tween of 0.5 seconds and the default 5
  // make a wait of 5.5.
  co_await engine::WaitForSeconds(Play(_inTween) + _buttonVisibilityTime);
  co_await engine::WaitForSeconds(Play(_outTween));
  if (_buttonHolder) _buttonHolder->SetActive(false);
}

engine::Routine UIDailyButtonOnMeringGrid::HideButton() {
  co_await engine::WaitForSeconds(Play(_outTween));
  if (_buttonHolder) _buttonHolder->SetActive(false);
}

void UIDailyButtonOnMeringGrid::OpenDailyQuestsPanel() {
  if (auto* events = GlobalEventManager::Instance()) events->OnDailyQuestButtonClickedOnGrid.Invoke();
  // Without this the waiting routine would later play the out tween a second time.
  StopRoutine(_showRoutine);
  StartRoutine(HideButton());
}

}  // namespace Quests
