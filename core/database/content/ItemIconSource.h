#pragma once
// Where an item finds its icon: the world loader holds the icons of the world being played and
// fills this lookup when it is created. Without one, items show no icon.
#include <functional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"

struct ItemIconSource {
  std::function<engine::SpritePtr(const std::string& itemID)> lookup;

  static ItemIconSource& Get() { return engine::Engine::Current().Service<ItemIconSource>(); }
};
