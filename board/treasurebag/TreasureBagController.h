#pragma once
// TreasureBagController: the treasure bag of the merge screen. The treasure bag fills it in; for
// now it is only the handle the game manager keeps.
#include "engine/core/Component.h"

class TreasureBagController : public engine::Component {};
