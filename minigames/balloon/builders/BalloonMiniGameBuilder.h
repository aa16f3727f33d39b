#pragma once
// Builds the balloon game's screen - the sky, the display along the top, the lanes with the
// character, the falling objects' field and pool, the start and lives popups - from the balloon
// game's settings, and registers it under the screen manager's key.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::MiniGame::Balloon::Builders {

inline constexpr const char* kItemTemplate = "minigames/balloon-item";
inline constexpr const char* kBombTemplate = "minigames/balloon-bomb";

// The screen laid out on the phone's 1080 x 1920 reference canvas, centre at 0,0, y upwards.
inline constexpr float kLaneX[] = {-320, 0, 320};
inline constexpr float kLaneY = -560;
inline constexpr float kSpawnY = 560;
inline constexpr float kBottomY = -880;

engine::GameObject* BuildBalloonMiniGame(engine::Transform* parent);
// The screen and its falling objects' templates; a second call does nothing.
void RegisterBalloonMiniGameTemplates();

}  // namespace Game::MiniGame::Balloon::Builders
