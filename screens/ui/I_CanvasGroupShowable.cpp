/*
 * Runs a panel's fade and sets its touch switches around it, leaving the final switches to the
 * fade's completion.
 */
#include "screens/ui/I_CanvasGroupShowable.h"

#include "core/Logger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace UI {

void I_CanvasGroupShowable::Awake() { _CanvasGroup = GetComponent<engine::CanvasGroup>(); }

void I_CanvasGroupShowable::OnShowHide(bool value, bool immediately) {
  // Covers a call that arrives before Awake has cached the group.
  if (!_CanvasGroup) _CanvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_CanvasGroup) {
    Logger::LogError(this, "Cannot show or hide: the object has no canvas group");
    return;
  }
  engine::CanvasGroup& group = *_CanvasGroup;
  // The completion may run after the group is destroyed, so it captures this reference and tests
  // it instead of keeping a bare pointer.
  engine::Ref<engine::CanvasGroup> ref = &group;
  if (!engine::Application::State().isPlaying) {
    // A preview outside the running game has no frames to fade over.
    if (value) group.SetInteractable(true);
    group.SetBlocksRaycasts(value);
    group.SetAlpha(value ? 1.0f : 0.0f);
    return;
  }
  // Even an immediate change goes through a tween of length 0, so both cases share the same
  // completion.
  const float duration = immediately ? 0.0f : ShowHideTime;
  if (value) {
    BeforeShown();
    engine::tween::DOFade(group, 1, duration).OnComplete([ref] {
      if (!ref) return;
      ref->SetInteractable(true);
      ref->SetBlocksRaycasts(true);
    });
  } else {
    group.SetInteractable(false);
    engine::tween::DOFade(group, 0, duration).OnComplete([ref] {
      if (ref) ref->SetBlocksRaycasts(false);
    });
  }
}

}  // namespace UI
