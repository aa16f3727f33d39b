#pragma once
// The candy game's scene pieces: its screen (registered under the screen manager's key for it),
// the board's candies, pumpkins and flying candies, the bag's slots, the effects, the tutorial
// popup and the level pass's list, rows and level-up popup.
namespace Game::MiniGame::Halloween::Builders {

inline constexpr const char* kSlot = "minigames/candy/slot";
inline constexpr const char* kCandy = "minigames/candy/candy";
inline constexpr const char* kPumpkin = "minigames/candy/pumpkin";
inline constexpr const char* kFlyingCandy = "minigames/candy/flying-candy";
inline constexpr const char* kPumpkinBurst = "minigames/candy/pumpkin-burst";
inline constexpr const char* kBagBurst = "minigames/candy/bag-burst";
inline constexpr const char* kTutorial = "minigames/candy/tutorial";
inline constexpr const char* kPassList = "minigames/candy/pass";
inline constexpr const char* kPassRow = "minigames/candy/pass-row";
inline constexpr const char* kLevelUp = "minigames/candy/level-up";

// The screen draws over the game room's windows; its popups over the screen.
inline constexpr int kScreenSortingOrder = 55;
inline constexpr int kPopupSortingOrder = 57;
// A tile of the board, in canvas units of the reference phone.
inline constexpr float kTileSize = 120;

// Registers every piece with the current engine's templates (once).
void RegisterCandyTemplates();
// The level pass's pieces (LevelPassTemplates.cpp).
void RegisterLevelPassTemplates();

}  // namespace Game::MiniGame::Halloween::Builders
