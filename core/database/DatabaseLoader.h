#pragma once
// Loads the configuration database from a folder of JSON files (content/database/). Each file
// holds one asset object or a list of them; an object names its kind ("kind": "WorldsContainer")
// and carries its ID and Name; a container lists its assets inline under "Items". Assets refer
// to each other by ID. Throws DatabaseError naming the file, the asset and the key on the first
// missing or malformed entry.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/database/Database.h"

namespace DatabaseLoader {

using Factory = std::function<std::unique_ptr<DataAsset>()>;

// Every kind a file may declare at its top level, by the name written in "kind".
const std::map<std::string, Factory>& TopLevelKinds();

std::unique_ptr<Database> LoadFolder(const std::filesystem::path& folder);

}  // namespace DatabaseLoader
