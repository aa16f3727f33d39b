#pragma once
// SaveWriteHealth: whether the save files reach the disk, for what tells the player when they do
// not (the save-failure notice). The save files keep it current; it lives in the engine context.
#include "engine/core/Engine.h"

struct SaveWriteHealth {
  // Some save file's newest content could not be written and waits for a retry.
  bool failing = false;

  static SaveWriteHealth& Get() { return engine::Engine::Current().Service<SaveWriteHealth>(); }
};
