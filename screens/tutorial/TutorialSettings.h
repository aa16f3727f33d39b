/*
 * Gathers the scale, move and fade tweens of the pointing hand in one plain struct. The fields are
 * public so that setup code can fill them, and the accessors give read-only views.
 */
#pragma once
// TutorialSettings: how the pointing hand appears, presses, drags and leaves.
#include "core/database/TweenSettings.h"
#include "core/database/TweenSettingsScale.h"

struct TutorialSettings {
  // The settings built in code scale a click down to 0.8, up to 1.05 and back to 1.0, and shrink
  // the hand to 0 when it hides.
  TweenSettingsScale _clickScaleDown, _clickScaleUp, _clickScaleBackToNormal, _handShowScaleUp, _handHideScaleDown,
      _moveHandClickScaleStart;
  TweenSettingsMove _moveFromTo;
  TweenSettingsScale _moveHandClickScale, _moveHandNormalScale;
  TweenSettingsFade _moveHandExitFade;

  // The accessors return references into this struct, so they must not outlive it.
  const TweenSettingsScale& clickScaleDown() const { return _clickScaleDown; }
  const TweenSettingsScale& clickScaleUp() const { return _clickScaleUp; }
  const TweenSettingsScale& clickScaleBackToNormal() const { return _clickScaleBackToNormal; }
  const TweenSettingsScale& handShowScaleUp() const { return _handShowScaleUp; }
  const TweenSettingsScale& handHideScaleDown() const { return _handHideScaleDown; }
  const TweenSettingsScale& moveHandClickScaleStart() const { return _moveHandClickScaleStart; }
  const TweenSettingsMove& moveFromTo() const { return _moveFromTo; }
  const TweenSettingsScale& moveHandClickScale() const { return _moveHandClickScale; }
  const TweenSettingsScale& moveHandNormalScale() const { return _moveHandNormalScale; }
  const TweenSettingsFade& moveHandExitFade() const { return _moveHandExitFade; }
};
