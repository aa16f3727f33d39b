/*
 * Walks the worlds in container order, makes an entry for each from one of two templates and hands
 * it to the map list. The entries get their name here but no state, so the list's Show has to run
 * afterwards to give them their look.
 */
#include "progression/worlds/UI_MapWorldGenerator.h"

#include "core/Logger.h"
#include "core/database/content/Containers.h"
#include "core/database/content/World.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/worlds/UI_WorldMapList.h"
#include "progression/worlds/UI_WorldMapListPart.h"

namespace UI {

void UI_MapWorldGenerator::Generate() {
  if (!worldsContainer) return;
  const auto& worlds = worldsContainer->Items;
  // With five worlds, places 0, 2 and 4 go left, 1 and 3 go right, and place 4 is marked last. A
  // null world makes no entry but still uses up its place.
  for (std::size_t i = 0; i < worlds.size(); ++i)
    SpawnNewPart(i % 2 == 0 ? worldMapListPartLeft : worldMapListPartRight, worlds[i], i + 1 == worlds.size());
  if (comingSoonTransform) comingSoonTransform->SetAsLastSibling();
}

void UI_MapWorldGenerator::SpawnNewPart(const std::string& templateKey, const Worlds::World* world, bool isLast) {
  if (!world || !contentTransform) return;
  if (!engine::Engine::Current().templates.Has(templateKey)) {
    Logger::LogError(this, "The world map has no entry template \"" + templateKey + "\"");
    return;
  }
  engine::GameObject* go = engine::Instantiate(templateKey, contentTransform.get());
  auto* part = go ? go->GetComponent<UI_WorldMapListPart>() : nullptr;
  if (!part) return;
  part->Initialize(world->Name, worldMapList.get(), isLast);
  if (worldMapList) worldMapList->AddNewPart({world, part});
}

}  // namespace UI
