#include "core/database/GameData.h"

#include "core/database/ConfigurationDatabase.h"
#include "core/database/DatabaseError.h"
#include "engine/core/Log.h"

void GameData::Awake() {
  try {
    DatabaseReferences = ConfigurationDatabase::Get().LoadRoot(kRootName);
  } catch (const DatabaseError& e) {
    // Broken content is the developer's to mend (the setting "content.dir" names the folder);
    // the run ends with an error code rather than waiting behind the loading screen.
    engine::Log::Error(std::string("[GameData] ") + e.what());
    engine::Application::QuitWithError();
    return;
  }
  extraItemDrops = DatabaseReferences->DataContainer() ? DatabaseReferences->DataContainer()->extraItemDrops()
                                                       : std::vector<ExtraItemDrop>{};
}

void GameData::RecreateExtraItemDrops() {
  extraItemDrops = DatabaseReferences && DatabaseReferences->DataContainer()
                       ? DatabaseReferences->DataContainer()->extraItemDrops()
                       : std::vector<ExtraItemDrop>{};
  MiniGameExtraDrops::Get().addExtraDropsFromMiniGames();
}
