#pragma once
// Logger: tagged log lines "[" + object name + "]" + message (no blank after the bracket).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace detail {
// The name a logged thing goes by: a component's object name, a data asset's name.
inline std::string LogName(const engine::Component* c) { return c && c->gameObject() ? c->name() : "null"; }
inline std::string LogName(std::string_view objectName) { return std::string(objectName); }
inline std::string LogName(const char* objectName) { return objectName ? objectName : ""; }
template <class A>
  requires(!std::is_convertible_v<const A*, const engine::Component*>)
std::string LogName(const A* asset) {
  if (!asset) return "null";
  if constexpr (requires { asset->name(); }) {
    return std::string(asset->name());
  } else {
    return std::string(asset->Name);
  }
}
}  // namespace detail

struct Logger {
  template <class Who>
  static void LogInfo(const Who& who, std::string_view message) {
    engine::Log::Info("[" + detail::LogName(who) + "]" + std::string(message));
  }
  template <class Who>
  static void LogWarning(const Who& who, std::string_view message) {
    engine::Log::Warning("[" + detail::LogName(who) + "]" + std::string(message));
  }
  template <class Who>
  static void LogError(const Who& who, std::string_view message) {
    engine::Log::Error("[" + detail::LogName(who) + "]" + std::string(message));
  }
  // "Objects the same True" when both are one object (engine objects or plain ones).
  static void LogTheSame(const void* a, const void* b) {
    engine::Log::Info(std::string("Objects the same ") + (a == b ? "True" : "False"));
  }
};
