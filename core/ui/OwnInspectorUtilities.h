#pragma once
// OwnInspectorUtilities: a marker some scene objects carry for the editor; it does nothing in
// the game.
#include "engine/core/Component.h"

class OwnInspectorUtilities : public engine::Component {};
