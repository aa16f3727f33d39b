#pragma once
// UI::UITopPanel: marks the top bar of the HUD; its counters and buttons are components of
// their own.
#include "engine/core/Component.h"

namespace UI {

class UITopPanel : public engine::Component {};

}  // namespace UI
