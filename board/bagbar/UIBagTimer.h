#pragma once
// UIBagTimer: the cooldown clock of one bag slot. Its face fills up as the cooldown runs out,
// then the clock shrinks away and says so through OnClockHide.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class DataContainer;
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Bag::UI {

class UIBagTimer : public engine::Component {
 public:
  engine::Event<> OnClockHide;
  const ::DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::Image> _ClockFaceImage;

  void Awake() override;
  bool IsRunning() const { return _IsRunning; }
  // `time`: seconds left; `ratio`: the part of the cooldown still to run.
  void OnShouldShowAndRunTimer(float time, float ratio);
  void OnShouldHideTimer();

 private:
  const ::DataContainer& Tuning() const;
  bool _IsRunning = false;
  engine::Ref<engine::RectTransform> _MainRectTransform;
  engine::tween::Sequence sequence;
};

}  // namespace Bag::UI
