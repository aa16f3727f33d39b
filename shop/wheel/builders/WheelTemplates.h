#pragma once
// The wheel of fortune's templates: the wheel window (under the screen manager's key for it) and
// the entries of its chances panel.
namespace WheelOfFortune::Builders {

inline constexpr const char* kWindow = "UIWheelOfFortunePanel";
inline constexpr const char* kInfoNormal = "wheel/info-normal";
inline constexpr const char* kInfoRare = "wheel/info-rare";
inline constexpr const char* kInfoRareSkin = "wheel/info-rare-skin";

void RegisterWheelTemplates();

}  // namespace WheelOfFortune::Builders
