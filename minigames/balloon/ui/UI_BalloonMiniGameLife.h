#pragma once
// Game::MiniGame::Balloon::UI_BalloonMiniGameLife: one life icon of the balloon game's display.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::MiniGame::Balloon {

class UI_BalloonMiniGameLife : public engine::Component {
 public:
  engine::Ref<engine::Image> _background, _image;
  engine::ActionList _onSetup, _onLifeLost, _onReset;

  bool IsLost() const { return isLost_; }
  // Shown for the playing character, hidden for the other.
  void OnSetup(bool active);
  void OnLifeLost();
  void OnReset();

 private:
  bool isLost_ = false;
};

}  // namespace Game::MiniGame::Balloon
