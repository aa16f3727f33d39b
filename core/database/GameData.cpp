#include "core/database/GameData.h"

#include "core/database/ConfigurationDatabase.h"

void GameData::Awake() {
  DatabaseReferences = ConfigurationDatabase::Get().LoadRoot(kRootName);
  extraItemDrops = DatabaseReferences->DataContainer() ? DatabaseReferences->DataContainer()->extraItemDrops()
                                                       : std::vector<ExtraItemDrop>{};
}

void GameData::RecreateExtraItemDrops() {
  extraItemDrops = DatabaseReferences && DatabaseReferences->DataContainer()
                       ? DatabaseReferences->DataContainer()->extraItemDrops()
                       : std::vector<ExtraItemDrop>{};
  MiniGameExtraDrops::Get().addExtraDropsFromMiniGames();
}
