#include "core/database/ConfigurationDatabase.h"

#include "core/database/DatabaseError.h"
#include "core/database/DatabaseLoader.h"
#include "engine/assets/AssetLoading.h"
#include "engine/core/Engine.h"

#ifndef LF_CONTENT_DIR
#define LF_CONTENT_DIR "content"
#endif

ConfigurationDatabase& ConfigurationDatabase::Get() {
  return engine::Engine::Current().Service<ConfigurationDatabase>();
}

std::filesystem::path ConfigurationDatabase::ContentDir() {
  return engine::Engine::Current().settings.GetString("content.dir", LF_CONTENT_DIR);
}

const Database& ConfigurationDatabase::database() {
  if (!database_) {
    database_ = DatabaseLoader::LoadFolder(DatabaseDir());
    RegisterLoadableAssets();
  }
  return *database_;
}

const GameWindow::DatabaseReferences* ConfigurationDatabase::LoadRoot(const std::string& name) {
  const auto* root = database().Find<GameWindow::DatabaseReferences>(name);
  if (!root)
    throw DatabaseError(DatabaseDir().string() + ": no DatabaseReferences with ID '" + name +
                        "'; the game cannot start without its configuration");
  return root;
}

// Sprites, furniture sets and the worlds' scene templates are loaded by reference (icons and
// world assets), so they become loadable under their keys; a key the catalogue already has is
// left as it is. A template asset names its builder by the same key; the feature that shows it
// registers that builder.
void ConfigurationDatabase::RegisterLoadableAssets() {
  engine::AssetCatalog& catalog = engine::Assets();
  for (const auto& [key, sprite] : database_->sprites())
    if (!catalog.Has(key)) catalog.AddSprite(*sprite);
  for (const WorldTownFurnishing* set : database_->All<WorldTownFurnishing>())
    if (!catalog.Has(set->ID)) catalog.AddObject<WorldTownFurnishing>(set->ID, set);
  for (const Worlds::World* world : database_->All<Worlds::World>()) {
    for (const engine::AssetReference* ref : {&world->BackgroundWorldMergingGridReference(), &world->TownUIReference()})
      if (ref->RuntimeKeyIsValid() && !catalog.Has(ref->key)) catalog.AddTemplate(ref->key, ref->key);
  }
}
