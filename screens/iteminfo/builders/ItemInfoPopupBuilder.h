#pragma once
// Builds the item information popup: its chain view and drop view in one window, the exit
// button and the drop view's back button, all in the theme.
#include "engine/core/GameObject.h"

namespace ItemInfo::Builders {

engine::GameObject* BuildItemInfoPopup(engine::Transform* parent);

}  // namespace ItemInfo::Builders
