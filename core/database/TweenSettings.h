#pragma once
// Designer-set animation steps: a time, an ease and a delay, and for each kind what it animates
// to (a scale in TweenSettingsScale.h, a fade, a move). Each plays as one tween.
#include <functional>

#include "core/database/AssetReader.h"
#include "core/database/Ease.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

struct TweenSettings {
  float tweenTime = 0.4f;
  Ease tweenEase = Ease::Linear;
  float delay = 0;

  void Read(const AssetReader& in) {
    in.Read("tweenTime", tweenTime);
    in.Read("tweenEase", tweenEase);
    in.Read("delay", delay);
  }
};

struct TweenSettingsFade : TweenSettings {
  float fadeAmount = 0;
  // Fades the image's alpha to fadeAmount after the delay.
  engine::tween::Tween Play(engine::Graphic& image, std::function<void()> onComplete = {}) const;
};

struct TweenSettingsMove : TweenSettings {
  bool overridePostiton = false;
  engine::Vec3 targetPosition{};
  // Moves to targetPosition when it overrides, else to `pos` (world positions), after the delay.
  engine::tween::Tween Play(engine::Transform& transform, engine::Vec3 pos, std::function<void()> onComplete = {}) const;
};
