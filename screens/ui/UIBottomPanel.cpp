/*
 * Swaps the two bottom bars by fading their canvas groups, and reveals the next-world button.
 * Start hides that button and subscribes to the unlock event, OnDestroy ends the subscription, and
 * OnShouldShow fades one bar in and the other out. A bar that is not set is skipped without
 * stopping the other.
 */
#include "screens/ui/UIBottomPanel.h"

#include "core/GameAction.h"
#include "engine/tween/Tweens.h"
#include "screens/ui/ScreenSeams.h"

namespace UI {

namespace {
constexpr float kSwitchTime = 0.3f;
constexpr float kNextWorldFadeTime = 0.1f;
}  // namespace

void UIBottomPanel::Start() {
  if (auto* next = _NextWorldButtonCanvasGroup.get()) {
    next->SetInteractable(false);
    next->SetBlocksRaycasts(false);
    next->SetAlpha(0);
  }
  GameAction::NextWorldUnlocked.Add(this, &UIBottomPanel::OnNextWorldUnlocked);
  // Lets OnDestroy skip the removal when Start never ran.
  subscribed_ = true;
}

void UIBottomPanel::OnDestroy() {
  if (subscribed_) GameAction::NextWorldUnlocked.Remove(this, &UIBottomPanel::OnNextWorldUnlocked);
  subscribed_ = false;
}

void UIBottomPanel::OnNextWorldUnlocked() {
  if (auto* next = _NextWorldButtonCanvasGroup.get()) engine::tween::DOFade(*next, 1, kNextWorldFadeTime);
}

void UIBottomPanel::FadeIn(engine::CanvasGroup& group, float duration) {
  engine::Ref<engine::CanvasGroup> ref = &group;
  engine::tween::DOFade(group, 1, duration).OnComplete([ref] {
    if (!ref) return;
    ref->SetInteractable(true);
    ref->SetBlocksRaycasts(true);
  });
}

// Touches are cut before the fade begins, so the outgoing bar cannot be tapped during its 0.3 s on
// the way out.
void UIBottomPanel::FadeOut(engine::CanvasGroup& group) {
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  engine::tween::DOFade(group, 0, kSwitchTime);
}

void UIBottomPanel::OnShouldShow(BottomPanelState state, bool immediately) {
  const float duration = immediately ? 0.0f : kSwitchTime;
  engine::CanvasGroup* merging = _MergingGridBottomPanel.get();
  engine::CanvasGroup* town = _TownBottomPanel.get();
  switch (state) {
    case BottomPanelState::MERGING_GRID:
      if (merging) FadeIn(*merging, duration);
      if (town) FadeOut(*town);
      break;
    case BottomPanelState::TOWN:
      if (town) FadeIn(*town, duration);
      if (merging) FadeOut(*merging);
      // Asked again on every switch to the town bar. FadeIn with length 0 also turns on the
      // touches that OnNextWorldUnlocked leaves off.
      if (ScreenSeams::CanShowNewWorld())
        if (auto* next = _NextWorldButtonCanvasGroup.get()) FadeIn(*next, 0);
      break;
    default:
      break;
  }
}

}  // namespace UI
