#pragma once
// TweenSettingsScale: the parameters of a uniform scale tween, set in content. Playing it is
// the tween system's business; the tuning record only carries the values.
#include "core/database/AssetReader.h"
#include "core/database/Ease.h"

struct TweenSettingsScale {
  float tweenTime = 0.4f;
  Ease tweenEase = Ease::Linear;
  float delay = 0;
  float scaleAmount = 0.8f;

  void Read(const AssetReader& in) {
    in.Read("tweenTime", tweenTime);
    in.Read("tweenEase", tweenEase);
    in.Read("delay", delay);
    in.Read("scaleAmount", scaleAmount);
  }
};
