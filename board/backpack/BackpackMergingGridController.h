#pragma once
// BackpackMergingGridController: the backpack grid. The backpack fills it in; for now it is only
// the handle the game manager keeps.
#include "engine/core/Component.h"

class BackpackMergingGridController : public engine::Component {};
