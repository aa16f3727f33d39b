#pragma once
// Start-up reaches managers of later subsystems through these hooks, which those subsystems
// fill when the game is assembled (app/). An empty hook does nothing.
#include <functional>

#include "engine/core/Engine.h"

struct StartupHooks {
  // The fifth and sixth core singletons of the launcher.
  std::function<void()> ensureDailyQuestManager;
  std::function<void()> ensureShopController;

  static StartupHooks& Get() { return engine::Engine::Current().Service<StartupHooks>(); }
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};
