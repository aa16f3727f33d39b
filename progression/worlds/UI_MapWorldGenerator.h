#pragma once
// UI::UI_MapWorldGenerator: builds the world map's entries, one per world in play order,
// alternating between a left and a right entry, with the coming-soon entry closing the list.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class UI_WorldMapList;

namespace Worlds {
class World;
class WorldsContainer;
}

namespace UI {

class UI_MapWorldGenerator : public engine::Component {
 public:
  // Template keys of the two entry looks.
  std::string worldMapListPartLeft;
  std::string worldMapListPartRight;
  engine::Ref<UI_WorldMapList> worldMapList;
  const Worlds::WorldsContainer* worldsContainer = nullptr;
  engine::Ref<engine::Transform> contentTransform;
  engine::Ref<engine::Transform> comingSoonTransform;

  void Generate();
  void SpawnNewPart(const std::string& templateKey, const Worlds::World* world, bool isLast);
};

}  // namespace UI
