/*
 * Keeps a life icon's picture in step with its lost flag: losing the life hides the picture,
 * resetting brings it back.
 */
#include "minigames/balloon/ui/UI_BalloonMiniGameLife.h"

#include "engine/core/GameObject.h"

namespace Game::MiniGame::Balloon {

// Changes visibility only; the lost flag stays as it was.
void UI_BalloonMiniGameLife::OnSetup(bool active) {
  if (_image) _image->gameObject()->SetActive(active);
  if (_background) _background->gameObject()->SetActive(active);
  _onSetup.Invoke();
}

void UI_BalloonMiniGameLife::OnLifeLost() {
  if (_image) _image->gameObject()->SetActive(false);
  isLost_ = true;
  _onLifeLost.Invoke();
}

void UI_BalloonMiniGameLife::OnReset() {
  if (_image) _image->gameObject()->SetActive(true);
  isLost_ = false;
  _onReset.Invoke();
}

}  // namespace Game::MiniGame::Balloon
