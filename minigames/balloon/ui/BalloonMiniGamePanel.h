#pragma once
// Game::MiniGame::Balloon::BalloonMiniGamePanel and its two popups: the start popup, which shows
// what the three stars pay, and the lives popup, which shows what this run earned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game::MiniGame::Balloon {

class BalloonMiniGamePanel : public engine::Component {
 public:
  engine::ActionList ShowEvents, HideEvents;

  // Opens the popup.
  virtual void Show();
  // Runs the hide wired by the builder.
  void Hide();
  void Close();
};

class StartBalloonMiniGamePanel : public BalloonMiniGamePanel {
 public:
  std::vector<engine::Ref<engine::Text>> texts;  // one a star: what the stars so far pay together
  void Show() override;
};

class LifesBalloonMiniGamePanel : public BalloonMiniGamePanel {
 public:
  engine::Ref<engine::Text> prizeText, hardText;
  engine::Ref<engine::GameObject> energy, hard;
  std::vector<engine::Ref<engine::GameObject>> stars;  // in star order

  void Awake() override;
  void Show() override;

 private:
  void PopStar(engine::GameObject* star);
  std::vector<engine::tween::Tween> _starTweens;
};

}  // namespace Game::MiniGame::Balloon
