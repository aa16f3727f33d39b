#pragma once
// UI::UIMainCanvasButtons: the group of the home screen's buttons; the screen manager's show and
// hide lists fade it.
#include "screens/ui/I_CanvasGroupShowable.h"

namespace UI {

class UIMainCanvasButtons : public I_CanvasGroupShowable {};

}  // namespace UI
