/*
 * Places the wheel's parts around a rim and animates them to a chosen segment. The tween started
 * by Spin feeds angles to rotation(), which stores them and has Layout recompute the positions. A
 * spin ends either when the tween completes or when the component is disabled, and both ways lead
 * through OnSpinComplete, which tells the listeners of WheelOfFortuneActions. SetWheelItems deals
 * the rewards out to the parts by rarity.
 */
#include "shop/wheel/ui/WheelController.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "shop/wheel/WheelOfFortuneActions.h"
#include "shop/wheel/WheelOfFortuneController.h"

namespace WheelOfFortune::UI {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

void WheelController::Start() { Layout(); }

void WheelController::rotation(float degrees) {
  rotation_ = degrees;
  Layout();
}

void WheelController::Layout() {
  for (std::size_t i = 0; i < _wheelParts.size(); ++i) {
    if (!_wheelParts[i]) continue;
    auto* rect = _wheelParts[i]->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // At rotation 0 part 0 stands at (0, rimRadius); at rotation i times SegmentSizeDegrees part i
    // does. Parts are only moved, not turned.
    const float angle = (rotation_ - SegmentSizeDegrees * static_cast<float>(i)) * kDegreesToRadians;
    rect->SetAnchoredPosition({-std::sin(angle) * rimRadius, std::cos(angle) * rimRadius});
  }
}

void WheelController::SetWheelItems(const std::vector<const WheelOfFortuneReward*>& items) {
  for (auto& part : _wheelParts)
    if (part) part->taken = false;
  if (items.size() != static_cast<std::size_t>(kSegmentCount)) {
    Logger::LogError(this, engine::Format("Did not put {0} items into the wheel", kSegmentCount));
    return;
  }
  for (const WheelOfFortuneReward* reward : items) {
    if (!reward) continue;
    const auto wanted = reward->rarity == WheelOfFortuneReward::WheelRewardRarity::Rare
                            ? WheelPartController::WheelSegmentType::Rare
                            : WheelPartController::WheelSegmentType::Normal;
    // Takes the first free part of the wanted type. SetWheelItem has to mark it taken, or the next
    // reward of that type would land on it too. A reward that finds no free part is left off.
    for (auto& part : _wheelParts)
      if (part && !part->taken && part->segmentType == wanted) {
        part->SetWheelItem(reward, false);
        break;
      }
  }
}

void WheelController::UpdateItemVisuals() {
  for (auto& part : _wheelParts)
    if (part) part->UpdateItemVisuals();
}

void WheelController::Spin(int toIndex) {
  if (_isSpinning) {
    Logger::LogError(this, "Already spinning.");
    return;
  }
  auto* wheel = WheelOfFortuneController::Instance();
  const WheelOfFortuneData* data = wheel ? wheel->Data() : nullptr;
  const int minTurns = data ? data->MinNoSpins : 0;
  const int maxTurns = data ? data->MaxNoSpins : 0;
  const float minTime = data ? data->MinSpinTime : 1;
  const float maxTime = data ? data->MaxSpinTime : 2;
  _isSpinning = true;
  auto& random = engine::Engine::Current().random;
  const float jitter = random.Range(-SegmentSizeDegrees / 2, SegmentSizeDegrees / 2);
  const int turns = random.Range(minTurns, maxTurns);
  float z = std::fmod(rotation_, 360.0f);
  if (z < 0) z += 360.0f;
  // The same look, from an angle that does not grow spin after spin.
  rotation_ = z;
  // Adding 360 - z cancels the current angle, so the target is whole turns plus the segment: from
  // z = 90 with 2 turns, index 0 and no jitter, angle is 990 and the target 1080. Jitter is at
  // most half a segment either way, which keeps toIndex, a place in _wheelParts, at the top.
  const float angle = jitter + (static_cast<float>(toIndex) * SegmentSizeDegrees + static_cast<float>(turns) * 360.0f) +
                      (360.0f - z);
  // More turns take longer: 4 turns in a range of 2 to 6 give 0.5, a duration halfway between
  // minTime and maxTime. Equal bounds would divide by zero, so they take minTime.
  const float t = minTurns == maxTurns
                      ? 0.0f
                      : std::clamp(static_cast<float>(turns - minTurns) / static_cast<float>(maxTurns - minTurns), 0.0f, 1.0f);
  const float duration = minTime + (maxTime - minTime) * t;
  lastSpinAngle_ = angle;
  lastSpinDuration_ = duration;
  target_ = rotation_ + angle;
  engine::Ref<WheelController> self = this;
  tween_ = engine::tween::To<float>([self] { return self ? self->rotation_ : 0.0f; },
                                    [self](float v) {
                                      if (self) self->rotation(v);
                                    },
                                    target_, duration)
               .SetEase(data ? data->SpinEase : engine::Ease::OutCubic)
               .SetTarget(this)
               .OnComplete([self] {
                 if (self) self->OnSpinComplete();
               });
}

void WheelController::OnDisable() {
  if (!_isSpinning) return;
  // The killed tween will not reach its end, so the wheel jumps there and the spin is announced as
  // complete; otherwise _isSpinning would stay set and block later spins.
  tween_.Kill(false);
  rotation(target_);
  OnSpinComplete();
}

void WheelController::OnSpinComplete() {
  if (!_isSpinning) return;
  WheelOfFortuneActions::OnSpinComplete.Invoke();
  _isSpinning = false;
}

}  // namespace WheelOfFortune::UI
