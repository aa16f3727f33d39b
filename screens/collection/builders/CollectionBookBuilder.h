#pragma once
// Builds the collection book window: a page per world and one for the currency chains, chain
// rows of item slots, generator rows, the world buttons and the close button, all in the theme.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Collection::Builders {

engine::GameObject* BuildCollectionBook(engine::Transform* parent);

}  // namespace Collection::Builders
