#pragma once
// MergingController: the root of the merge screen, through which the game reaches the world grid
// and the bag bar. The merge screen fills it in; for now it is only the handle the game manager keeps.
#include "engine/core/Component.h"

class MergingController : public engine::Component {};
