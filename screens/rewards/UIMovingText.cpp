/*
 * Makes a floating text rise and fade, then destroys it. Awake gathers the canvas parts, and Start
 * launches the two tweens side by side.
 */
#include "screens/rewards/UIMovingText.h"

#include "core/database/DataContainer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void UIMovingText::Awake() {
  _CanvasGroup = GetComponent<engine::CanvasGroup>();
  if (!Canvas) Canvas = GetComponent<engine::Canvas>();
  if (Canvas) Canvas->SetSortingLayerName("Tile");
}

void UIMovingText::Start() {
  // The tuning record's defaults when the game has none.
  const float rise = _DataContainer ? _DataContainer->MovingText_OffsetToMoveY() : 50;
  const float speed = _DataContainer ? _DataContainer->MovingText_Speed() : 50;
  const float delay = _DataContainer ? _DataContainer->MovingText_DelayBeforeFade() : 0.5f;
  const float fade = _DataContainer ? _DataContainer->MovingText_FadeDuration() : 1;
  // Speed-based, so the third argument is units per second: with the defaults, 50 units at 50 per
  // second take one second. The fade waits 0.5 seconds and lasts 1, so the text is gone after 1.5.
  engine::tween::DOLocalMove(*transform(), {0, rise, 0}, speed).SetSpeedBased();
  if (!_CanvasGroup) return;
  engine::Ref<UIMovingText> self(this);
  engine::tween::DOFade(*_CanvasGroup, 0, fade)
      .SetDelay(delay)
      .OnComplete([self] {
        if (self) engine::Object::Destroy(self->gameObject());
      });
}

}  // namespace UI
