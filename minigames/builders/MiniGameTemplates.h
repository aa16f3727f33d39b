#pragma once
// The mini-game hub's scene pieces: the events' promotional popups, registered under the keys
// the events' settings name, and the entry buttons' controller on the home screen.
namespace UI {
class UIController;
}

namespace Game::MiniGame::Builders {

inline constexpr const char* kCandyPromoPopup = "minigames/promo-candy";
inline constexpr const char* kBalloonPromoPopup = "minigames/promo-balloon";

// Registers both popups with the current engine's templates.
void RegisterMiniGameTemplates();
// Puts the entry buttons' controller on the home screen, over its two mini-game buttons.
void BuildMiniGameButtons(::UI::UIController& screens);

}  // namespace Game::MiniGame::Builders
