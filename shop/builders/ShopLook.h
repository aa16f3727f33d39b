#pragma once
// The shop's looks in one place, all taken from the game's theme: which theme roles its panels,
// texts and buttons use, and the shop's own sizes.
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"

namespace Shop::Look {

// Surfaces.
inline constexpr Theme::PanelKind kWindow = Theme::PanelKind::Window;
inline constexpr Theme::PanelKind kCard = Theme::PanelKind::Card;
inline constexpr Theme::PanelKind kPill = Theme::PanelKind::Pill;
inline constexpr Theme::PanelKind kBadge = Theme::PanelKind::Badge;

// Buttons.
inline constexpr Theme::ButtonKind kBuy = Theme::ButtonKind::Primary;
inline constexpr Theme::ButtonKind kWatchAd = Theme::ButtonKind::Secondary;
inline constexpr Theme::ButtonKind kClose = Theme::ButtonKind::Danger;
inline constexpr Theme::ButtonKind kRefresh = Theme::ButtonKind::Feature;
inline const engine::Color& BuyFace() { return Theme::Colors::ButtonPrimary; }
inline const engine::Color& AdFace() { return Theme::Colors::ButtonSecondary; }
inline const engine::Color& DisabledFace() { return Theme::Colors::ButtonNeutral; }
inline const engine::Color& DisabledText() { return Theme::Colors::TextOnLight; }
inline const engine::Color& Outline() { return Theme::Colors::Outline; }
inline const engine::Color& Shade() { return Theme::Colors::Shade; }
inline const engine::Color& SaleBadge() { return Theme::Colors::Warning; }
inline const engine::Color& BestValueBadge() { return Theme::Colors::Accent; }

// Pictures.
inline constexpr const char* kAdIcon = "icon/button-ad";
inline constexpr const char* kRefreshIcon = "icon/button-refresh";
inline constexpr const char* kCloseIcon = "icon/button-close";
inline constexpr const char* kShopIcon = "icon/button-shop";
// The countdowns' clock (the theme's clock face is the plain disc a cooldown fills).
inline constexpr const char* kClockIcon = "icon/button-clock";

// Sizes (canvas units of the reference phone).
inline constexpr float kWindowMargin = 40;
inline constexpr float kHeaderHeight = 200;
inline constexpr float kSectionTitleHeight = 110;
inline constexpr float kCardWidth = 300;
inline constexpr float kCardHeight = 440;
inline constexpr float kCardSpacing = 28;
inline constexpr int kCardsPerRow = 3;
inline constexpr float kIconSize = 190;
inline constexpr float kButtonHeight = 104;
// How much of a shop button its icon fills, alone and over a label.
inline constexpr Theme::Widgets::IconFill kButtonIconFill{0.7f, 0.6f};
inline constexpr float kPackRowHeight = 110;
inline constexpr float kPackCardHeight = 560;

}  // namespace Shop::Look
