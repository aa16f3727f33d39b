#pragma once
// Database: owns every asset and sprite of the configuration and finds them by kind and ID.
// Filled once by the loader; read-only afterwards.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/database/DataAsset.h"
#include "engine/assets/Sprite.h"

class Database {
 public:
  // Takes the asset; a second asset of the same kind with the same ID is broken content.
  DataAsset* Add(std::unique_ptr<DataAsset> asset, const std::string& where);
  void AddSprite(const engine::Sprite& sprite, const std::string& where);

  const DataAsset* Find(const std::string& kind, const std::string& id) const;
  template <class T>
  const T* Find(const std::string& id) const {
    return dynamic_cast<const T*>(Find(T::kKind, id));
  }
  // Every asset of T's kind, in load order (files by name, then their order inside).
  template <class T>
  std::vector<const T*> All() const {
    std::vector<const T*> out;
    auto it = order_.find(T::kKind);
    if (it == order_.end()) return out;
    for (const DataAsset* a : it->second)
      if (auto* t = dynamic_cast<const T*>(a)) out.push_back(t);
    return out;
  }
  engine::SpritePtr FindSprite(const std::string& key) const;
  const std::map<std::string, engine::SpritePtr>& sprites() const { return sprites_; }
  std::size_t assetCount() const { return assets_.size(); }

 private:
  std::vector<std::unique_ptr<DataAsset>> assets_;
  std::map<std::string, std::map<std::string, DataAsset*>> byKind_;
  std::map<std::string, std::vector<DataAsset*>> order_;
  std::map<std::string, engine::SpritePtr> sprites_;
};
