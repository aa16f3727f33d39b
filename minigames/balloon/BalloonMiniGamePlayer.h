#pragma once
// Game::MiniGame::Balloon::BalloonMiniGamePlayer: the character of the balloon game. It stands on
// one of a row of lanes, moves one lane for each sideways swipe (or arrow key), tilts while it
// moves, and every frame catches the falling objects within reach of its catch point. The two
// main characters take turns from one opening of the game to the next.
#include <vector>

#include "core/database/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace Game::MiniGame::Balloon {

class BalloonMiniGameItemsManager;

class BalloonMiniGamePlayer : public engine::Component {
 public:
  struct TurnSettings {
    float Time = 0.15f;
    engine::Ease Ease = engine::Ease::Linear;
    engine::Vec3 Rotation{};
    engine::RotationMode RotationMode = engine::RotationMode::Fast;
  };

  engine::Ref<engine::Transform> _moveTarget;
  TurnSettings _leftTurnSettings, _rightTurnSettings, _returnSettings;
  engine::ActionList OnRight, OnLeft;
  engine::Ref<BalloonMiniGameItemsManager> itemsManager;
  std::vector<engine::Ref<engine::Transform>> positions;  // the lanes, left to right
  float moveDuration = 0.18f;
  float distaceToCatch = 150;
  engine::Ref<engine::GameObject> mirel, zaphel;
  engine::Ref<engine::Transform> catchPoint;
  engine::Vec2 startTouchPosition{}, endTouchPosition{};
  float counter = 0;
  int currentIndexPosition = 0;

  // Shows the character of this opening.
  void Awake() override;
  // Stands on lane 1, follows the game's starts and turns the character over for the next opening.
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void OnGameStarted();
  void ManageInput();
  void ManageItems();
  void MakeTurn(bool right);
  bool ChangePosition(bool onRight);
  void MakeTurnAnimation(const TurnSettings& settings);

 private:
  engine::tween::Tween _turnTween, _returnTween, moveTween_;
  bool subscribed_ = false;
};

}  // namespace Game::MiniGame::Balloon
