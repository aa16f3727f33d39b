#pragma once
// Loaded assets: what an asynchronous load by reference hands back.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Sprite.h"

namespace engine {

class GameObject;
class Transform;

class Asset {
 public:
  explicit Asset(std::string key) : key_(std::move(key)) {}
  virtual ~Asset() = default;
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

class SpriteAsset final : public Asset {
 public:
  SpriteAsset(std::string key, SpritePtr sprite) : Asset(std::move(key)), sprite_(std::move(sprite)) {}
  const SpritePtr& sprite() const { return sprite_; }

 private:
  SpritePtr sprite_;
};

// A scene object template, instantiated from the template registry by its key.
class TemplateAsset final : public Asset {
 public:
  TemplateAsset(std::string key, std::string templateKey)
      : Asset(std::move(key)), templateKey_(std::move(templateKey)) {}
  const std::string& templateKey() const { return templateKey_; }
  GameObject* Instantiate(Transform* parent = nullptr) const;

 private:
  std::string templateKey_;
};

// A data asset owned elsewhere (the configuration database), handed out by pointer.
template <class T>
class ObjectAsset final : public Asset {
 public:
  ObjectAsset(std::string key, const T* value) : Asset(std::move(key)), value_(value) {}
  const T* value() const { return value_; }

 private:
  const T* value_;
};

}  // namespace engine
