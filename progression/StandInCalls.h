#pragma once
// StandInCalls: managers that the game room already calls but that are not built yet answer with
// a stand-in that only notes the call here, in order, so the room's set-up can be followed
// (tests read it). Lives in the engine context: each engine starts with an empty list.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

struct StandInCalls {
  std::vector<std::string> calls;

  static StandInCalls& Get() { return engine::Engine::Current().Service<StandInCalls>(); }
  static void Note(std::string call) { Get().calls.push_back(std::move(call)); }
};
