/*
 * Flies a freed candy from the board into its bag slot as one coroutine, a step after another.
 * Awake adds the candy to the screen's list of flights, Start looks up what the flight needs and
 * launches it, and landing takes it off the list, unlocks the slot and destroys the object.
 * Whoever creates the candy must set its slot, target and item before Start. OnDestroy leaves the
 * list too, for a flight that never lands.
 */
#include "minigames/candy/AnimatedCandy.h"

#include <algorithm>

#include "core/database/content/HalloweenMiniGameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "minigames/candy/BagSlot.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/HalloweenMinigame.h"

namespace Game::MiniGame::Halloween {

namespace {

// A tween of one local coordinate of `rect`.
engine::tween::Tween LocalAxis(engine::RectTransform& rect, bool xAxis, float end, float duration) {
  // Both callbacks test this reference, so once the rect is gone the tween reads 0 and writes
  // nothing.
  engine::Ref<engine::RectTransform> ref = &rect;
  return engine::tween::To<float>(
             [ref, xAxis] { return ref ? (xAxis ? ref->localPosition().x : ref->localPosition().y) : 0.0f; },
             [ref, xAxis](float v) {
               if (!ref) return;
               // The position is read afresh on each step and one coordinate replaced, so the x
               // and y tweens can run together without undoing each other.
               engine::Vec3 p = ref->localPosition();
               (xAxis ? p.x : p.y) = v;
               ref->SetLocalPosition(p);
             },
             end, duration)
      .SetTarget(&rect);
}

}  // namespace

void AnimatedCandy::Awake() {
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get()) screen->animatingCandies.emplace_back(this);
}

void AnimatedCandy::Start() {
  _rectTransform = GetComponent<engine::RectTransform>();
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get())
    _candySlotsContainer = screen->candySlotsContainer.get();
  StartRoutine(MoveToTargetPoint());
}

void AnimatedCandy::OnDestroy() { LeaveFlights(); }

// Also sweeps out entries whose candy is gone. A second call finds nothing to remove, which
// matters because a landed candy calls it again from OnDestroy.
void AnimatedCandy::LeaveFlights() {
  HalloweenMinigame* screen = HalloweenMinigame::Instance.get();
  if (!screen) return;
  auto& flights = screen->animatingCandies;
  flights.erase(std::remove_if(flights.begin(), flights.end(),
                               [this](const engine::Ref<AnimatedCandy>& c) { return !c || c.get() == this; }),
                flights.end());
}

engine::Routine AnimatedCandy::MoveToTargetPoint() {
  // The candy's own settings win for timings and curves; sounds come from the shared ones.
  const HalloweenMiniGameSettings* settings = _settings ? _settings : CandyGame::Settings();
  const HalloweenMiniGameSettings* sounds = CandyGame::Settings();
  engine::RectTransform* rect = _rectTransform.get();
  // With no way to fly, the candy counts as landed at once: the slot is still unlocked, or the
  // screen would never count it.
  if (!settings || !rect) {
    LeaveFlights();
    if (bagSlot) bagSlot->UnlockCandy(item);
    engine::Object::Destroy(gameObject());
    co_return;
  }
  namespace tw = engine::tween;

  // 0: a moment on the board.
  co_await engine::WaitForSeconds(settings->waitOnGridTime);
  // 1: over the board, growing.
  rect->SetAsLastSibling();
  // Drawn last among its siblings, it covers its neighbours as it grows by a fifth, from 100 to
  // 120 for instance.
  co_await tw::DOSizeDelta(*rect, rect->sizeDelta() * 1.2f, settings->scaleAfterUncoveringTime)
      .SetEase(settings->scaleAfterUncoveringCurve);
  // 2: a breath.
  co_await engine::WaitForSeconds(settings->waitOverGridTime);

  // 3: over the bag to the way point, turning to the slot's angle on the way.
  if (sounds) CandyGame::PlaySound(sounds->candyFlyingAudioClip);
  if (bagSlot) {
    float angle = bagSlot->slotData.rotationAngle;
    // Takes the short way round: 350 degrees becomes -10.
    if (angle > 180) angle -= 360;
    // Not awaited: the turn lasts as long as this step and the next together, and runs on beneath
    // both.
    tw::DOLocalRotate(*rect, {0, 0, angle}, settings->flyOverPumpkinTime + settings->flyAbovePumpkin)
        .SetEase(settings->rotateToBasketSlotCurve);
  }
  {
    const engine::Vec2 slotSize = bagSlot && bagSlot->_rectTransform ? bagSlot->_rectTransform->sizeDelta() : rect->sizeDelta();
    auto size = tw::DOSizeDelta(*rect, slotSize, settings->flyOverPumpkinTime).SetEase(settings->scaleAboveBasketCurve);
    if (candyTarget) {
      const engine::Vec3 target = candyTarget->position();
      // Each axis has its own curve, which bends the path. The tweens start together and last
      // equally long, so awaiting one after the other adds no time.
      auto x = tw::DOMoveX(*rect, target.x, settings->flyOverPumpkinTime)
                   .SetEase(fromRight ? settings->moveAboveBasketCurveX_Right : settings->moveAboveBasketCurveX);
      auto y = tw::DOMoveY(*rect, target.y, settings->flyOverPumpkinTime).SetEase(settings->moveAboveBasketCurveY);
      co_await x;
      co_await y;
    }
    co_await size;
  }

  // 4: to the top of the bag.
  HalloweenMinigame* screen = HalloweenMinigame::Instance.get();
  if (screen && screen->candyTargetTop) {
    const engine::Vec3 top = screen->candyTargetTop->position();
    auto x = tw::DOMoveX(*rect, top.x, settings->flyAbovePumpkin).SetEase(settings->moveToBasketMiddleCurveX);
    auto y = tw::DOMoveY(*rect, top.y, settings->flyAbovePumpkin).SetEase(settings->moveToBasketMiddleCurveY);
    co_await x;
    co_await y;
  }

  // 5: into the slot, drawn just above it.
  if (bagSlot && _candySlotsContainer) {
    // Keeps the world position, so the candy doesn't jump; from here on it moves in the
    // container's coordinates, the ones the slot's position is given in.
    rect->SetParent(_candySlotsContainer.get(), true);
    rect->SetSiblingIndex(bagSlot->transform()->GetSiblingIndex() + 1);
    auto x = LocalAxis(*rect, true, bagSlot->slotData.position.x, settings->fallIntoPumpkinTime)
                 .SetEase(settings->moveToBasketSlotCurveX);
    auto y = LocalAxis(*rect, false, bagSlot->slotData.position.y, settings->fallIntoPumpkinTime)
                 .SetEase(settings->moveToBasketSlotCurveY);
    co_await x;
    co_await y;
  }

  // 6: landed.
  LeaveFlights();
  if (sounds) CandyGame::PlaySound(sounds->candyInSlotAudioClip);
  // The candy must be off the flight list by now, because unlocking makes the screen count it, and
  // a candy still listed there would hold up the next level.
  if (bagSlot) bagSlot->UnlockCandy(item);
  engine::Object::Destroy(gameObject());
}

}  // namespace Game::MiniGame::Halloween
