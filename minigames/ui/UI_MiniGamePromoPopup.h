#pragma once
// Game::MiniGame::UI::UI_MiniGamePromoPopup: the popup that announces a mini-game event when it
// starts. Its play button opens the event's mini-game through the screen manager; while this
// build has no screen for that mini-game the popup offers only its OK button.
#include "core/database/content/MiniGameSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::MiniGame::UI {

class UI_MiniGamePromoPopup : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  MiniGameType miniGameType = MiniGameType::HALLOWEEN;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<engine::GameObject> okButton;

  // Shows the play button or, without the mini-game in this build, the OK button.
  void Start() override;
  // Asks the screen manager for the event's mini-game, then closes.
  void Play();
  void Hide() { HideEvents.Invoke(); }
  void Close();
};

}  // namespace Game::MiniGame::UI
