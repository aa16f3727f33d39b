#pragma once
// Designer-set animation steps: a time, an ease and a delay, and for each kind what it animates
// to (a scale in TweenSettingsScale.h, a fade, a move).
#include "core/database/AssetReader.h"
#include "core/database/Ease.h"
#include "engine/core/Math.h"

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
};

struct TweenSettingsMove : TweenSettings {
  bool overridePostiton = false;
  engine::Vec3 targetPosition{};
};
