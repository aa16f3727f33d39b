/*
 * Keeps builder functions for object trees in a map and runs them by key. Both Instantiate
 * overloads lead to Build, which looks the key up in the current engine's registry and runs the
 * builder inside the engine's BuildScope.
 */
#include "engine/core/Templates.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

void TemplateRegistry::Register(const std::string& key, TemplateBuilder builder) {
  // A key registered a second time replaces the builder stored before.
  builders_[key] = std::move(builder);
}

const TemplateBuilder* TemplateRegistry::Find(const std::string& key) const {
  auto it = builders_.find(key);
  return it == builders_.end() ? nullptr : &it->second;
}

namespace {
GameObject* Build(const std::string& key, Transform* parent, const Vec3* worldPosition) {
  Engine& e = Engine::Current();
  const TemplateBuilder* builder = e.templates.Find(key);
  if (!builder) throw std::out_of_range("no template is registered under '" + key + "'");
  GameObject* root = nullptr;
  e.BuildScope([&] {
    root = (*builder)(parent);
    // Placed while the scope is still open, so the root already has its world position when the
    // components' Awake runs.
    if (root && worldPosition) root->transform()->SetPosition(*worldPosition);
  });
  return root;
}
}  // namespace

GameObject* Instantiate(const std::string& key, Transform* parent) {
  return Build(key, parent, nullptr);
}

GameObject* Instantiate(const std::string& key, Vec3 worldPosition, Transform* parent) {
  return Build(key, parent, &worldPosition);
}

}  // namespace engine
