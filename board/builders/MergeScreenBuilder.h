#pragma once
// Builds the merge screen under `parent`: its root (MergingController and UI_MergingPanel), the
// background canvas, the main canvas with the world grid, and the screen's buttons.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::SceneBuilders {

// The key the screen manager opens the merge screen by.
inline constexpr const char* kMergeScreenTemplate = "MergingController";

engine::GameObject* BuildMergeScreen(engine::Transform* parent);

}  // namespace Game::SceneBuilders
