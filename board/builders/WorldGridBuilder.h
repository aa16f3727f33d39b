#pragma once
// Builds the world merging grid of the merge screen under `parent`: the tile container, the
// layer that carries dragged items, the background picture and the treasure-value label.
namespace engine {
class Transform;
}
class DataContainer;

namespace Grids {

class WorldMergingGridController;

struct WorldGridBuilder {
  // `width` x `height` canvas units are shared out among the layout's tiles.
  static WorldMergingGridController* Build(engine::Transform* parent, float width, float height,
                                           const DataContainer* tuning = nullptr);
};

}  // namespace Grids
