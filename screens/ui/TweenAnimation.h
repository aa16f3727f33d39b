#pragma once
// UI::TweenAnimation: a tween authored on a scene object (a pulse, a wobble) that the game can
// stop and play again from its first frame. The builder gives it the tween to make; that tween
// sets its own start value, so a replay always begins where the first play began.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace UI {

class TweenAnimation : public engine::Component {
 public:
  std::string id;
  // Makes the tween from its first frame.
  std::function<engine::tween::Tween()> create;
  bool autoPlay = false;

  void Start() override;
  void OnDestroy() override { DOKill(); }

  // Stops a running play and starts again from the beginning.
  void DORestart();
  void DOKill();
  bool IsPlaying() const { return current_.IsActive(); }
  // Seconds the latest play lasts, its loops included; 0 before the first.
  float Duration() const { return current_.Duration(); }
  int plays() const { return plays_; }

 private:
  engine::tween::Tween current_;
  int plays_ = 0;
};

}  // namespace UI
