/*
 * Holds the parts of both loading passes that need no template. Declare registers an asset and
 * queues its JSON object for the second pass; there ConvertSprite and ResolveAsset turn keys and
 * IDs into pointers, which works in any file order because the assets already exist.
 */
#include "core/database/AssetReader.h"

#include "core/database/AutomatizedDataAssetContainer.h"

void AssetReader::ConvertSprite(const json& j, engine::SpritePtr& out, const std::string& key) const {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) Fail(key, "expected a sprite key, found " + j.dump());
  out = database_.FindSprite(j.get<std::string>());
  if (!out) Fail(key, "no sprite with key '" + j.get<std::string>() + "'");
}

const DataAsset* AssetReader::ResolveAsset(const json& j, const char* kind, const std::string& key) const {
  // Null and empty text both mean no reference, while an ID that isn't found is an error. Convert
  // checks the type of the result afterwards.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return nullptr;
  if (!j.is_string()) Fail(key, "expected the ID of a " + std::string(kind) + ", found " + j.dump());
  const std::string id = j.get<std::string>();
  const DataAsset* found = database_.Find(kind, id);
  if (!found) Fail(key, "no asset with ID '" + id + "'");
  return found;
}

DataAsset* AssetDeclarer::Declare(std::unique_ptr<DataAsset> asset, const json& object, const std::string& label) {
  if (!object.is_object()) throw DatabaseError(label + ": expected an object");
  auto id = object.find("ID");
  if (id == object.end() || !id->is_string() || id->get<std::string>().empty())
    throw DatabaseError(label + ": key 'ID': every " + std::string(asset->kind()) + " needs a text ID");
  asset->ID = id->get<std::string>();
  // Errors before this point use the caller's label, as the ID isn't known yet. A nested item is
  // now named by file, kind and ID, without its container's path.
  const std::string where = file_ + ": " + asset->kind() + " '" + asset->ID + "'";
  auto name = object.find("Name");
  if (name != object.end()) {
    if (!name->is_string()) throw DatabaseError(where + ": key 'Name': expected a text");
    asset->Name = name->get<std::string>();
  }
  DataAsset* added = database_.Add(std::move(asset), where);
  // Keeps the address of the JSON object, not a copy, so the parsed document must outlive the
  // second pass.
  pending_.push_back({added, &object, where});
  // A container declares its items through the same queue, so it comes before them there, and
  // containers inside containers work by recursion.
  if (auto* container = dynamic_cast<AutomatizedDataAssetContainerBase*>(added)) {
    AssetDeclarer inner(database_, pending_, object, file_, where);
    container->DeclareItems(inner);
  }
  return added;
}
