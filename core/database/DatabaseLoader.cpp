/*
 * Builds the database in three passes: parse every JSON file, create every declared asset, then
 * let each asset read its fields. Creating before reading lets assets refer to each other by ID
 * across files and in both directions. Sprites are the exception and are read and stored in the
 * second pass. The pending list links the last two passes, keeping each asset with its JSON object
 * and the label used in errors. A throw at any point discards the partly filled database.
 */
#include "core/database/DatabaseLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DatabaseError.h"

namespace DatabaseLoader {
namespace {

using json = nlohmann::ordered_json;

json ParseFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DatabaseError(path.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return json::parse(text.str());
  } catch (const json::parse_error& e) {
    // Turned into a DatabaseError so that callers handle one error type and the message carries
    // the path.
    throw DatabaseError(path.string() + ": malformed JSON: " + e.what());
  }
}

engine::Sprite ReadSprite(const Database& db, const json& object, const std::string& where) {
  engine::Sprite sprite;
  AssetReader in(db, object, where);
  in.Read("key", sprite.key);
  in.Read("file", sprite.file);
  in.Read("width", sprite.width);
  in.Read("height", sprite.height);
  in.Read("color", sprite.color);
  in.Read("border", sprite.border);
  return sprite;
}

void DeclareTopLevel(Database& db, std::vector<AssetDeclarer::Pending>& pending, const json& object,
                     const std::string& file, const std::string& label) {
  if (!object.is_object()) throw DatabaseError(label + ": expected an object");
  auto kind = object.find("kind");
  if (kind == object.end() || !kind->is_string())
    throw DatabaseError(label + ": key 'kind': every top-level object names its kind");
  const std::string kindName = kind->get<std::string>();
  // Must come before the factory lookup, which would reject this name as an unknown kind.
  if (kindName == "SpriteTable") {
    auto sprites = object.find("Sprites");
    if (sprites == object.end() || !sprites->is_array())
      throw DatabaseError(label + ": key 'Sprites': expected a list");
    for (std::size_t i = 0; i < sprites->size(); ++i) {
      const std::string where = label + ": key 'Sprites[" + std::to_string(i) + "]'";
      db.AddSprite(ReadSprite(db, (*sprites)[i], where), where);
    }
    return;
  }
  auto factory = TopLevelKinds().find(kindName);
  if (factory == TopLevelKinds().end())
    throw DatabaseError(label + ": key 'kind': unknown kind '" + kindName + "'");
  AssetDeclarer declarer(db, pending, object, file, label);
  declarer.Declare(factory->second(), object, label);
}

}  // namespace

std::unique_ptr<Database> LoadFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // With an error code, is_directory returns false instead of throwing, so a failed check also
  // ends in the DatabaseError below.
  if (!std::filesystem::is_directory(folder, ec))
    throw DatabaseError(folder.string() +
                        ": the configuration database folder is missing (the setting \"content.dir\" names the "
                        "content folder)");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // The directory iterator promises no order. Sorting makes the order of All(), and which of two
  // duplicates is reported, repeatable.
  std::sort(files.begin(), files.end());

  auto db = std::make_unique<Database>();
  std::vector<json> documents;
  documents.reserve(files.size());  // pending entries point into these
  for (const auto& path : files) documents.push_back(ParseFile(path));

  std::vector<AssetDeclarer::Pending> pending;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::string file = files[f].string();
    const json& doc = documents[f];
    if (doc.is_array()) {
      for (std::size_t i = 0; i < doc.size(); ++i)
        DeclareTopLevel(*db, pending, doc[i], file, file + ": entry " + std::to_string(i));
    } else {
      DeclareTopLevel(*db, pending, doc, file, file);
    }
  }
  // Must wait until the loop above has finished, or a reference to an asset in a later file would
  // not be found. The objects read here still live in documents.
  for (const auto& p : pending) p.asset->Read(AssetReader(*db, *p.object, p.where));
  return db;
}

}  // namespace DatabaseLoader
