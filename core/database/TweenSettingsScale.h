#pragma once
// TweenSettingsScale: the parameters of a uniform scale tween, set in content.
#include "core/database/TweenSettings.h"

struct TweenSettingsScale : TweenSettings {
  float scaleAmount = 0.8f;

  void Read(const AssetReader& in) {
    TweenSettings::Read(in);
    in.Read("scaleAmount", scaleAmount);
  }
};
