#pragma once
// Singleton<T>: a long-lived manager component, one per type. Instance finds it among the
// loaded objects or creates it on a new object that survives scene changes; once the
// application has started quitting it returns nothing, so late callers cannot resurrect a
// manager during teardown. State lives in the engine context, so each engine (each test) gets
// fresh instances.
#include <mutex>
#include <string>

#include "engine/core/Engine.h"

namespace detail {
// "Game::SceneController" -> "Game.SceneController": the type's full name with its namespace.
std::string FullTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance();
  // Does nothing; reading Instance and calling it forces the manager's creation.
  void EnsureCreation() {}
  static bool applicationIsQuitting() { return State().applicationIsQuitting; }

  void OnApplicationQuit() override { State().applicationIsQuitting = true; }

 private:
  struct StaticState {
    engine::Ref<T> instance;
    std::recursive_mutex lock;  // a manager's own Awake may read Instance again
    bool applicationIsQuitting = false;
  };
  static StaticState& State() { return engine::Engine::Current().Service<StaticState>(); }
};

template <class T>
T* Singleton<T>::Instance() {
  StaticState& s = State();
  // The name is only for the log; demangling it on every call would tax each frame's lookups.
  auto typeName = [] { return detail::FullTypeName(typeid(T)); };
  if (s.applicationIsQuitting) {
    engine::Log::Warning("[Singleton] Instance '" + typeName() +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  std::lock_guard guard(s.lock);
  if (!s.instance) {
    auto found = engine::FindObjectsOfType<T>();
    s.instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopening the scene might fix it.");
    } else if (found.empty()) {
      engine::GameObject* go = engine::GameObject::Create("(singleton) " + typeName());
      engine::Object::DontDestroyOnLoad(go);
      s.instance = go->AddComponent<T>();
      engine::Log::Info("[Singleton] An instance of " + typeName() + " is needed in the scene, so '" +
                        go->name() + "' was created with DontDestroyOnLoad.");
    } else {
      engine::Log::Info("[Singleton] Using instance already created: " + found.front()->name());
    }
  }
  return s.instance.get();
}
