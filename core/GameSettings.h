#pragma once
// The settings the game itself reads (beyond the engine's own), so that a misspelt one in the
// settings file or in --set is reported instead of ignored. A setting read anywhere in the game
// is listed here.
#include "engine/core/Settings.h"

namespace GameSettings {

void AddKnownKeys(engine::Settings& settings);

}  // namespace GameSettings
