#pragma once
// Button: runs its onClick list when clicked while interactable (see Selectable).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Filled by the builders; game code adds its own listeners too.
  ActionList onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks from code (a tutorial, a hot key), under the same rules as a finger.
  void Press();
};

}  // namespace engine
