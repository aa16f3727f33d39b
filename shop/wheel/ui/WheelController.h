#pragma once
// WheelOfFortune::UI::WheelController: the turning wheel. It fills its eight segments with the
// wheel's content, rare rewards into rare segments in order, and spins: a number of full turns,
// then the segment won comes to rest under the pointer at the top, within half a segment of its
// middle, the turn slowing down with the wheel's ease. The wheel's angle turns its segments round
// the rim; their pictures and amounts stay upright, so they read at every angle.
#include <vector>

#include "core/database/content/WheelOfFortuneReward.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "shop/wheel/ui/WheelPartController.h"

namespace WheelOfFortune::UI {

class WheelController : public engine::Component {
 public:
  static constexpr float SegmentSizeDegrees = 45;
  static constexpr int kSegmentCount = 8;

  // In angle order, clockwise from the top; filled by the builder.
  std::vector<engine::Ref<WheelPartController>> _wheelParts;
  // How far the segments' middles lie from the wheel's centre.
  float rimRadius = 300;

  bool IsSpinning() const { return _isSpinning; }
  // The wheel's angle about its axis, in degrees, counter-clockwise: at k x 45 segment k is at
  // the top.
  float rotation() const { return rotation_; }
  void rotation(float degrees);

  // Hands the eight rewards out to the segments: each reward to the first free segment of its
  // rarity. Any other number of rewards is refused (logged) and the segments keep theirs.
  void SetWheelItems(const std::vector<const WheelOfFortuneReward*>& items);
  // Turns the wheel so that it stops on segment `toIndex`; refused (logged) while it turns.
  void Spin(int toIndex);
  void UpdateItemVisuals();

  // What the last spin did, for the tests: the angle added and how long it took.
  float lastSpinAngle() const { return lastSpinAngle_; }
  float lastSpinDuration() const { return lastSpinDuration_; }

  void Start() override;
  // A wheel hidden in the middle of a spin stops where the spin would have ended, at once.
  void OnDisable() override;

 private:
  void OnSpinComplete();
  void Layout();

  bool _isSpinning = false;
  float rotation_ = 0;
  float target_ = 0;
  float lastSpinAngle_ = 0;
  float lastSpinDuration_ = 0;
  engine::tween::Tween tween_;
};

}  // namespace WheelOfFortune::UI
