/*
 * Switches a piece of furniture between its two looks by fading canvas groups: Turn stores the
 * state, activates the main group coming in and sends each group to alpha 1 or 0, at once or over
 * the fade time of the new state.
 */
#include "progression/town/FurnitureInTown.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

void Show(engine::CanvasGroup* group) {
  if (group) group->gameObject()->SetActive(true);
}

void Alpha(engine::CanvasGroup* group, float alpha, bool immediately, float duration) {
  if (!group) return;
  // Stops a fade still running on this group, or it would go on writing its own alpha over the new
  // one.
  engine::tween::Kill(group);
  if (immediately)
    group->SetAlpha(alpha);
  else
    engine::tween::DOFade(*group, alpha, duration);
}

}  // namespace

void FurnitureInTown::Turn(Town::FurnitureInTownState state, bool immediately) {
  _State = state;
  const bool after = state == Town::FurnitureInTownState::AFTER;
  const float duration = after ? kAfterFade : kBeforeFade;
  Show(after ? _AfterCanvasGroup.get() : _BeforeCanvasGroup.get());
  Alpha(_AfterCanvasGroup.get(), after ? 1.0f : 0.0f, immediately, duration);
  Alpha(_BeforeCanvasGroup.get(), after ? 0.0f : 1.0f, immediately, duration);
  for (const auto& extra : _extraAfterCanvasGroups) {
    if (after) Show(extra.get());
    Alpha(extra.get(), after ? 1.0f : 0.0f, immediately, duration);
  }
  for (const auto& extra : _extraBeforeCanvasGroups) {
    Alpha(extra.get(), after ? 0.0f : 1.0f, immediately, duration);
  }
}
