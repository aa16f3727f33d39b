#pragma once
// Start-up reaches managers of later subsystems through these hooks, which those subsystems
// fill when the game is assembled (app/). An empty hook does nothing (and the assembled game
// says so).
#include "core/links/Link.h"
#include "engine/core/Engine.h"

struct StartupHooks {
  // The fifth and sixth core singletons of the launcher.
  Link<void()> ensureDailyQuestManager{"StartupHooks.ensureDailyQuestManager"};
  Link<void()> ensureShopController{"StartupHooks.ensureShopController"};

  static StartupHooks& Get() { return engine::Engine::Current().Service<StartupHooks>(); }
  static void Call(const Link<void()>& hook) { hook(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(ensureDailyQuestManager);
    visit(ensureShopController);
  }
};
