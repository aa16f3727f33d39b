#pragma once
// Where content finds the pictures of the world being played: the world loader holds the item
// icons and the grid's background and fills these lookups when it is created. Without them,
// items show no icon and the grid no background.
#include <functional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"

struct ItemIconSource {
  std::function<engine::SpritePtr(const std::string& itemID)> lookup;
  std::function<engine::SpritePtr()> gridBackground;

  static ItemIconSource& Get() { return engine::Engine::Current().Service<ItemIconSource>(); }
};
