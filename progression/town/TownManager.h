#pragma once
// Town::TownManager: makes the current world's town when a world is set up (with the town
// save's first-visit entry), makes a read-only town of another world for the world map, and
// hands a bought piece to the town that shows it.
#include <functional>
#include <string>

#include "core/database/TutorialType.h"
#include "engine/assets/AssetLoading.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TownFurnishingObject;
namespace Worlds {
class World;
}

namespace Background {
class UIBackgroundScroll;
}

namespace Town {

class TownSettings;

class TownManager : public engine::Component {
 public:
  TutorialType _showNpcAtTutorial = TutorialType::NPC;
  engine::Ref<engine::Transform> _ParentForTemplateInstance;
  engine::Ref<Background::UIBackgroundScroll> _UIBackgroundScroll;
  engine::Ref<TownSettings> createdTownSeetings;
  engine::AssetHandle _loadedTownHandle;

  void OnEnable() override;
  void OnDisable() override;

  // Makes the current world's town, replacing the one made before.
  TownSettings* CreateTownSettings();
  // The town of the world named `worldID`, with its interface placed; none for an unknown world.
  TownSettings* CreateTownInstance(const std::string& worldID);
  // Loads the interface of another world's town and calls `onCreated` with the town once it is
  // placed. When the interface cannot be loaded, the town is taken down, the loading screen is
  // hidden, the error logged and `onFailed` called, so a view waiting for it can close.
  void CreateTownInstanceForWorldView(const std::string& worldID, std::function<void(TownSettings*)> onCreated,
                                      std::function<void()> onFailed = {});
  // Releases the interface loaded for the world map; the background is the current world's again.
  void UnloadTown();
  // The first visit of the current world's town: its entry of the town save offers the set's
  // top-level pieces.
  void ManageTownTasksSave();

 private:
  void OnTownElementBought(const TownFurnishingObject* piece);
  void OnShowTownNPCs();
  TownSettings* InstantiateTown(const Worlds::World& world);
};

}  // namespace Town
