#pragma once

namespace UI {

// Which bar the bottom of the screen shows.
enum class BottomPanelState : int { MERGING_GRID = 0, TOWN = 1 };

}  // namespace UI
