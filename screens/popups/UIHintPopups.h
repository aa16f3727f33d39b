#pragma once
// The one-time hints of the board: bombs, the magic wand and the treasure bag. Each reports that
// a hint was shown when it opens; the bomb hint marks itself seen when it closes (the other two
// are marked by the screen manager when it opens them).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace UI {

class UIHintPopup : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;

  void Start() override;
  void Hide();
  virtual void Close();
};

class UIBombTutorialPopUp : public UIHintPopup {
 public:
  // Marks the bomb hint seen; the flag reaches the player file with its next write.
  void Close() override;
};

class UIWandTutorialPopup : public UIHintPopup {};
class UITreasureBagPopup : public UIHintPopup {};

}  // namespace UI
