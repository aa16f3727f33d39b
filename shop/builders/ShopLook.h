#pragma once
// The shop's looks in one place - colours, text sizes, panel and button sizes - until the game's
// shared theme arrives; every shop builder takes them from here.
#include "engine/core/Math.h"

namespace Shop::Look {

inline constexpr engine::Color kBackdrop{0.10f, 0.07f, 0.16f, 0.92f};
inline constexpr engine::Color kPanel{0.99f, 0.95f, 0.86f, 1};
inline constexpr engine::Color kSectionHeader{0.55f, 0.27f, 0.62f, 1};
inline constexpr engine::Color kCard{1, 1, 1, 1};
inline constexpr engine::Color kCardIconBack{0.93f, 0.88f, 0.98f, 1};
inline constexpr engine::Color kBuyButton{0.24f, 0.62f, 0.27f, 1};
inline constexpr engine::Color kAdButton{0.16f, 0.45f, 0.80f, 1};
inline constexpr engine::Color kDisabledButton{0.55f, 0.55f, 0.58f, 1};
inline constexpr engine::Color kSaleBadge{0.85f, 0.15f, 0.20f, 1};
inline constexpr engine::Color kBestValueBadge{0.95f, 0.70f, 0.10f, 1};
inline constexpr engine::Color kCloseButton{0.80f, 0.22f, 0.25f, 1};
inline constexpr engine::Color kTextDark{0.16f, 0.10f, 0.22f, 1};
inline constexpr engine::Color kTextLight{1, 1, 1, 1};
inline constexpr engine::Color kTextOnBadge{0.16f, 0.10f, 0.22f, 1};
inline constexpr engine::Color kOutline{0, 0, 0, 0};

inline constexpr int kTitleSize = 64;
inline constexpr int kSectionTitleSize = 46;
inline constexpr int kCountdownSize = 36;
inline constexpr int kAmountSize = 40;
inline constexpr int kButtonTextSize = 38;
inline constexpr int kBadgeTextSize = 30;

inline constexpr float kCardWidth = 300;
inline constexpr float kCardHeight = 400;
inline constexpr float kCardSpacing = 30;
inline constexpr float kIconSize = 180;
inline constexpr float kButtonHeight = 90;

}  // namespace Shop::Look
