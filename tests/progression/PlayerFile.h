#pragma once
// Helpers of the progression tests: the player record as the file on disk holds it (so a test
// can tell "changed in memory" from "written"), and tuning records built from a few JSON keys.
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/database/AssetReader.h"
#include "core/database/DataContainer.h"
#include "core/database/Database.h"
#include "core/save/records/PlayerData.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace progressiontest {

// The player record read back from "userPreferences.dat"; none when the file is missing.
inline std::shared_ptr<PlayerData> SavedPlayer(testsupport::TestEngine& t) {
  auto player = testsupport::ReadSavedFile<PlayerData>(t.dataDir() / "userPreferences.dat");
  return player ? std::make_shared<PlayerData>(std::move(*player)) : nullptr;
}

// The saved balance of `type`, or -1 when the file holds none.
inline int SavedCount(testsupport::TestEngine& t, CurrencyType type) {
  auto player = SavedPlayer(t);
  if (!player) return -1;
  for (const auto& c : player->_Currency)
    if (c->_Type == type) return c->_Count;
  return -1;
}

// A tuning record with the given keys and the built-in defaults for the rest.
inline std::unique_ptr<DataContainer> Tuning(const nlohmann::ordered_json& keys) {
  static const Database empty;
  auto tuning = std::make_unique<DataContainer>();
  tuning->Read(AssetReader(empty, keys, "test tuning"));
  return tuning;
}

}  // namespace progressiontest
