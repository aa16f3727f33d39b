#pragma once
// Registers the builders of the collection book and the item information popup under the keys
// the screen manager and the information manager create them by.
#include "engine/core/Engine.h"

namespace Collection::Builders {

void RegisterCollectionTemplates(engine::Engine& eng);

}  // namespace Collection::Builders
