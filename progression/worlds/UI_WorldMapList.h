#pragma once
// UI_WorldMapList: the world map. It lists every world in play order as locked, in play or
// completed, and opens the finished town of an earlier world for a look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class UI_WorldMapListPart;
namespace UI {
class UI_MapWorldGenerator;
}
namespace Worlds {
class World;
}

struct WorldListMapPartData {
  const Worlds::World* World = nullptr;
  engine::Ref<UI_WorldMapListPart> Part;
};

class UI_WorldMapList : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<UI::UI_MapWorldGenerator> _generator;
  // Template key of the town view of another world.
  std::string _uiWorldCompletedTemplate;
  std::vector<WorldListMapPartData> parts;

  void Awake() override;
  void Start() override;

  // Names the date entries saved without a world after the world at their place.
  void ValidateWorldDataSave();
  // Gives every entry the look of its world's state.
  void Show();
  void AddNewPart(WorldListMapPartData data);
  // The world in play closes the map onto the live town; any other world opens its town view.
  void ShowTownView(const std::string& worldId);
  void Hide();
  void DestroyMe();
};
