#include "progression/scenes/TownWiring.h"

#include "core/ui/ThemeWidgets.h"
#include "engine/core/GameObject.h"
#include "progression/GameManager.h"
#include "progression/npc/NPCInTownController.h"
#include "progression/npc/builders/TownCharactersBuilder.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/town/TownLinks.h"
#include "progression/town/TownManager.h"
#include "progression/town/TownSettings.h"
#include "progression/town/UIBackgroundScroll.h"
#include "progression/worlds/WorldsLinks.h"

namespace Game::SceneBuilders {
namespace {

constexpr float kPhoneWidth = 1080;

const Worlds::World* CurrentWorld() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->CurrentWorld() : nullptr;
}

// The characters stand in the town's own interface, so they scroll with its furniture.
engine::Transform* CharactersParent(Town::TownSettings& settings) {
  engine::GameObject* ui = settings.TownUI();
  return ui ? ui->transform() : settings.transform();
}

Town::NPCInTownController* CharactersOf(engine::GameObject* town) {
  if (!town) return nullptr;
  engine::Transform* holder = town->transform()->Find("TownCharacters");
  if (!holder) {
    if (auto* settings = town->GetComponent<Town::TownSettings>()) {
      engine::Transform* parent = CharactersParent(*settings);
      holder = parent != settings->transform() ? parent->Find("TownCharacters") : nullptr;
    }
  }
  return holder ? holder->gameObject()->GetComponent<Town::NPCInTownController>() : nullptr;
}

}  // namespace

void ConnectTown(Town::TownManager& townManager) {
  Town::TownLinks& town = Town::TownLinks::Current();
  // A town made for the current world gets that world's characters, bound to their saves.
  town.onNPCSaveLoaded = [](Town::TownSettings* settings) {
    if (!settings) return;
    Town::NPCInTownController* characters = CharactersOf(settings->gameObject());
    if (!characters) {
      characters = Town::Builders::BuildTownCharacters(CharactersParent(*settings), CurrentWorld());
      // They stand on a phone's width in the middle of the town, where the view opens.
      Theme::Widgets::Rect(characters->gameObject(), {0.5f, 0}, {0.5f, 1}, {0, 0}, {kPhoneWidth, 0});
    }
    characters->OnNPCSaveLoaded();
  };
  town.showSetuppedNPCs = [](Town::TownSettings* settings, bool show, bool immediately) {
    if (Town::NPCInTownController* characters = settings ? CharactersOf(settings->gameObject()) : nullptr)
      characters->ShowSetupped(show, immediately);
  };

  engine::Ref<Town::TownManager> manager(&townManager);
  Worlds::WorldsLinks& worlds = Worlds::WorldsLinks::Current();
  worlds.currentTownProgress = [] {
    auto* global = Town::TownGlobalManager::Instance();
    return global ? global->GetCurrentTownProgress() : std::pair<int, int>{0, 0};
  };
  worlds.createTownInstanceForWorldView = [manager](const std::string& worldID,
                                                    std::function<void(engine::GameObject*)> onCreated) {
    if (!manager) {
      if (onCreated) onCreated(nullptr);
      return;
    }
    manager->CreateTownInstanceForWorldView(
        worldID, [onCreated](Town::TownSettings* settings) { if (onCreated) onCreated(settings ? settings->gameObject() : nullptr); },
        [onCreated] { if (onCreated) onCreated(nullptr); });
  };
  worlds.unlockAllFurnitures = [](engine::GameObject* viewed) {
    if (auto* settings = viewed ? viewed->GetComponent<Town::TownSettings>() : nullptr) settings->UnlockAllFurnitures();
  };
  // A viewed town is built without characters; any it has stay out of sight.
  worlds.hideTownCharacters = [](engine::GameObject* viewed) {
    if (Town::NPCInTownController* characters = CharactersOf(viewed)) characters->ShowSetupped(false, true);
  };
  // The current world's town and its background come back once a viewed town is gone.
  worlds.unloadTown = [manager] {
    if (manager) manager->UnloadTown();
  };
}

}  // namespace Game::SceneBuilders
