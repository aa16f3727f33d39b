#pragma once
// Grids::TreasureBagBuilder: the treasure bag on the merge screen: its meter under the bag's
// button and the panel that sets the bag up and passes taps on.
class TreasureBagManager;
namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Grids {

class TreasureBagBuilder {
 public:
  // `button` is the screen's treasure-bag button; the meter hangs under it.
  static TreasureBagManager* Build(engine::Transform* screen, engine::Button* button);
};

}  // namespace Grids
