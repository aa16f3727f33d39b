#pragma once
// Templates: named builders of object trees, instantiated by key from content or code.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A builder makes the tree's root with GameObject::Create under `parent` and returns it.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class TemplateRegistry {
 public:
  void Register(const std::string& key, TemplateBuilder builder);
  bool Has(const std::string& key) const { return builders_.count(key) != 0; }
  const TemplateBuilder* Find(const std::string& key) const;

 private:
  std::map<std::string, TemplateBuilder> builders_;
};

// Builds the template `key`; Awake and OnEnable of its components run once the whole tree is
// built. Throws std::out_of_range naming the key when no such template is registered.
GameObject* Instantiate(const std::string& key, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& key, Vec3 worldPosition, Transform* parent = nullptr);

}  // namespace engine
