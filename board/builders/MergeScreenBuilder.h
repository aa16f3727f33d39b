#pragma once
// Builds the merge screen the screen manager opens: its root with the panel, the background
// canvas, the world grid, the generator bag bar, the received-items button and the screen's
// buttons, all wired to the root.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class DataContainer;

namespace Grids {

struct MergeScreenBuilder {
  static constexpr const char* kTemplate = "MergingController";
  static constexpr int kBagSlots = 3;

  static engine::GameObject* Build(engine::Transform* parent, const DataContainer* tuning = nullptr);
};

}  // namespace Grids
