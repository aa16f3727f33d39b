/*
 * Holds one argument-free event that the whole program shares as a static.
 */
#pragma once
// AudioActions: sound switches.
#include "engine/core/Event.h"

struct AudioActions {
  static inline engine::Event<> SoundsPermissonChanged;

  static void ClearAll();
};
