#pragma once
// Game::MiniGame::Halloween::Tutorial::HalloweenTutorial: the candy game's tutorial popup, shown
// by itself on the first play and from the screen's help button; the board waits while it is up.
#include "engine/core/Component.h"

namespace Game::MiniGame::Halloween::Tutorial {

class HalloweenTutorial : public engine::Component {
 public:
  void ClosePanel();
};

}  // namespace Game::MiniGame::Halloween::Tutorial
