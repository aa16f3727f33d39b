/*
 * Runs the world map from the saved records. Awake repairs the date entries, then Start has the
 * generator fill the parts, gives each part its look and fires the show events. That order
 * matters: Show only visits parts already added, and completed ones look up their dates by world
 * name. A press on an entry comes back through ShowTownView, which either hides the map or opens a
 * separate town view.
 */
#include "progression/worlds/UI_WorldMapList.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/database/GameData.h"
#include "core/database/content/World.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/worlds/UI_MapWorldGenerator.h"
#include "progression/worlds/UI_WorldCompleted.h"
#include "progression/worlds/UI_WorldMapListPart.h"
#include "progression/worlds/WorldsLinks.h"

namespace {

// The static empty list lets callers hold a reference even when the database is absent; they
// simply see no worlds.
const std::vector<const Worlds::World*>& WorldsInOrder() {
  static const std::vector<const Worlds::World*> none;
  GameData* data = GameData::Instance();
  const auto* root = data ? data->DatabaseReferences : nullptr;
  return root && root->WorldsContainer() ? root->WorldsContainer()->Items : none;
}

}  // namespace

void UI_WorldMapList::Awake() { ValidateWorldDataSave(); }

void UI_WorldMapList::Start() {
  if (_generator) _generator->Generate();
  Show();
  ShowEvents.Invoke();
}

void UI_WorldMapList::ValidateWorldDataSave() {
  UserPreferences& prefs = *UserPreferences::Instance();
  const auto& worlds = WorldsInOrder();
  bool changed = false;
  auto& dates = prefs.playerData()->_worldsDatesDatas;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    // An unnamed entry at index 1 takes the name of the second world. Entries that already have a
    // name, or lie beyond the last world, are left as they are.
    if (!dates[i] || !dates[i]->WorldID.empty() || i >= worlds.size() || !worlds[i]) continue;
    dates[i]->WorldID = worlds[i]->Name;
    changed = true;
  }
  // The save is written only when a name was filled in, so opening the map normally costs no
  // write.
  if (changed) prefs.SavePlayerData();
}

void UI_WorldMapList::Show() {
  const TownTasksDatas* tasks = UserPreferences::Instance()->townTasksDatas().get();
  for (const auto& [world, part] : parts) {
    if (!world || !part) continue;
    // The town record is looked up by the world's furnishing id, while the date entries go by its
    // name.
    const auto data = tasks ? tasks->GetCurrentTownTasksData(world->townFurnisingId) : nullptr;
    // A world the town record does not know yet has never been entered.
    if (!data || !data->_IsConfigured) {
      part->SetWorldImage(world->MapSprite(Worlds::WorldMapSpriteType::LOCKED_MAP));
      part->ShowAsLocked();
    } else if (data->_TownTaskSave && data->_TownTaskSave->_IsAllCompleted) {
      part->SetWorldImage(world->MapSprite(Worlds::WorldMapSpriteType::COMPLETED_MAP));
      part->ShowAsCompleted();
      part->SetTimeText(*world);
    } else {
      // The link reports the current town only, so the figures fit this entry as long as it is the
      // world in play.
      part->SetWorldImage(world->MapSprite(Worlds::WorldMapSpriteType::UNLOCKED_MAP));
      const auto [acquired, total] = Worlds::WorldsLinks::Current().currentTownProgress();
      part->ShowAsUnlocked(acquired, total);
    }
  }
}

void UI_WorldMapList::AddNewPart(WorldListMapPartData data) { parts.push_back(std::move(data)); }

void UI_WorldMapList::ShowTownView(const std::string& worldId) {
  // The world in play is told by the name in the save, and its town is already live behind the
  // map.
  if (worldId == UserPreferences::Instance()->playerData()->_worldName) {
    HideEvents.Invoke();
    return;
  }
  if (!engine::Engine::Current().templates.Has(_uiWorldCompletedTemplate)) {
    Logger::LogError(this, "Cannot open the town of \"" + worldId + "\": no town view is registered under \"" +
                               _uiWorldCompletedTemplate + "\"");
    return;
  }
  engine::GameObject* view = engine::Instantiate(_uiWorldCompletedTemplate, nullptr);
  // Setup starts the town's loading; a view without the component is left as instantiated.
  if (auto* completed = view ? view->GetComponentInChildren<UI_WorldCompleted>(true) : nullptr) completed->Setup(worldId);
}

void UI_WorldMapList::Hide() { HideEvents.Invoke(); }

void UI_WorldMapList::DestroyMe() { engine::Object::Destroy(gameObject()); }
