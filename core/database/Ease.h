#pragma once
// Tween eases as the tuning values name them; the numbers are the ones content stores.
#include "core/database/EnumNames.h"
#include "engine/tween/Ease.h"

// The tween engine's eases, under the name content uses.
using Ease = engine::Ease;

template <>
struct EnumNames<Ease> {
  static const std::vector<std::pair<Ease, const char*>>& List();
  // Content naming an ease we do not have gets a plain linear move rather than a broken game.
  static Ease Unknown() { return Ease::Linear; }
};
