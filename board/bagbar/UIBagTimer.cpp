/*
 * Plays the cooldown clock as one tween sequence: the face fills, the clock shrinks, then
 * OnClockHide is raised. _IsRunning guards the sequence from start to end or until it is hidden
 * early.
 */
#include "board/bagbar/UIBagTimer.h"

#include "core/database/DataContainer.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Bag::UI {

void UIBagTimer::Awake() { _MainRectTransform = GetComponent<engine::RectTransform>(); }

const DataContainer& UIBagTimer::Tuning() const { return _DataContainer ? *_DataContainer : LoadedTuning(); }

void UIBagTimer::OnShouldShowAndRunTimer(float time, float ratio) {
  // A running clock ignores new times; call OnShouldHideTimer first to restart it.
  if (_IsRunning) return;
  _IsRunning = true;
  const float showHide = Tuning().UIBagItemClock_ShowHideTime();
  engine::RectTransform* rect = _MainRectTransform.get();
  if (rect) engine::tween::DOScale(*rect, 1.0f, showHide);
  // A ratio of 0.25 starts the face at 0.75, and the rest fills over the time left.
  if (_ClockFaceImage) _ClockFaceImage->SetFillAmount(1.0f - ratio);
  sequence = engine::tween::NewSequence();
  if (_ClockFaceImage) sequence.Append(engine::tween::DOFillAmount(*_ClockFaceImage, 1.0f, time).SetEase(engine::Ease::Linear));
  else sequence.AppendInterval(time);
  if (rect) sequence.Append(engine::tween::DOScale(*rect, 0.0f, showHide));
  engine::Ref<UIBagTimer> self(this);
  sequence.AppendCallback([self] {
    if (!self) return;
    self->_IsRunning = false;
    self->OnClockHide.Invoke();
  });
  sequence.SetTarget(this);
}

void UIBagTimer::OnShouldHideTimer() {
  if (_MainRectTransform) _MainRectTransform->SetLocalScale({0, 0, 1});
  _IsRunning = false;
  // Killed without completing, so the final callback and OnClockHide don't run.
  sequence.Kill(false);
}

}  // namespace Bag::UI
