/*
 * Fades the panel's canvas group and records the end of the fade in a flag that callers can poll.
 */
#include "core/scenes/SceneChangePanel.h"

#include "engine/tween/Tweens.h"

void SceneChangePanel::ShowloadingScreen(bool show, bool instant) {
  fadeCompleted_ = false;
  if (auto* image = _fillImage.get()) image->SetFillAmount(show ? 0.0f : 1.0f);
  auto* group = _canvasGroup.get();
  if (!group) {
    // Without a group no tween will report back, so the flag is set here; otherwise a caller
    // polling it would wait forever.
    fadeCompleted_ = true;
    return;
  }
  engine::Ref<SceneChangePanel> self(this);
  engine::tween::DOFade(*group, show ? 1.0f : 0.0f, instant ? 0.1f : _fadeTime)
      .SetUpdate(true)
      .OnComplete([self] {
        if (auto* panel = self.get()) panel->fadeCompleted_ = true;
      });
}
