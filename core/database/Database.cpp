/*
 * Keeps each asset in three structures: assets_ owns it, byKind_ finds it by kind and ID, and
 * order_ remembers the load order that All() returns. Add() must update them together.
 */
#include "core/database/Database.h"

#include "core/database/DatabaseError.h"

DataAsset* Database::Add(std::unique_ptr<DataAsset> asset, const std::string& where) {
  auto& ofKind = byKind_[asset->kind()];
  // Checked before anything is stored, so a rejected asset is simply destroyed with its
  // unique_ptr.
  if (ofKind.count(asset->ID))
    throw DatabaseError(where + ": a second " + asset->kind() + " with ID '" + asset->ID + "'");
  DataAsset* raw = asset.get();
  ofKind[raw->ID] = raw;
  order_[raw->kind()].push_back(raw);
  // Moving the unique_ptr leaves the object where it is, so the raw pointers in both maps stay
  // valid.
  assets_.push_back(std::move(asset));
  return raw;
}

void Database::AddSprite(const engine::Sprite& sprite, const std::string& where) {
  if (sprite.key.empty()) throw DatabaseError(where + ": a sprite without a key");
  if (sprites_.count(sprite.key)) throw DatabaseError(where + ": a second sprite with key '" + sprite.key + "'");
  sprites_[sprite.key] = std::make_shared<const engine::Sprite>(sprite);
}

const DataAsset* Database::Find(const std::string& kind, const std::string& id) const {
  auto k = byKind_.find(kind);
  if (k == byKind_.end()) return nullptr;
  auto a = k->second.find(id);
  return a == k->second.end() ? nullptr : a->second;
}

engine::SpritePtr Database::FindSprite(const std::string& key) const {
  auto it = sprites_.find(key);
  return it == sprites_.end() ? nullptr : it->second;
}
