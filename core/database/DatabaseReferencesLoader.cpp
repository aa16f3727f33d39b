/*
 * Reads the root from the GameData singleton; the result is null when there is no GameData or its
 * root has not been loaded.
 */
#include "core/database/DatabaseReferencesLoader.h"

#include "core/database/GameData.h"

const GameWindow::DatabaseReferences* DatabaseReferencesLoader::Load() {
  GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}
