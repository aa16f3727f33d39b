#pragma once
// Game::MiniGame::Balloon::BalloonMiniGameItem: one falling object of the balloon game, an item of
// the level or a bomb. On a level change it shrinks away, then goes down to the bottom line.
#include <functional>
#include <vector>

#include "core/database/TweenSettingsScale.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Item;

namespace Game::MiniGame::Balloon {

class BalloonMiniGameItem : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  TweenSettingsScale _onLevelChangedScaleAnimation{0.25f, Ease::InBack, 0.0f, 0.0f};
  engine::ActionList _onPickUp;
  std::vector<engine::Ref<engine::Image>> images;  // hidden and shown together

  const Item* GetItem() const { return item_; }
  bool IsBomb() const { return isBomb_; }
  bool LevelTweenRunning() const { return _levelChangedTween.IsActive(); }

  // Keeps the template's scale, to come back at it from the pool.
  void Awake() override;
  void AssignItem(const Item* item, const engine::SpritePtr& sprite, bool isBomb);
  // Shrinks away, then runs `onComplete`.
  void OnLevelChanged(std::function<void()> onComplete);
  void OnPickUp() { _onPickUp.Invoke(); }
  void ShowHide(bool isShow);
  // As it came from its template: shown, at the template's scale, no level tween running.
  void ResetLook();

 private:
  const Item* item_ = nullptr;
  bool isBomb_ = false;
  engine::Vec3 templateScale_{1, 1, 1};
  engine::tween::Tween _levelChangedTween;
};

}  // namespace Game::MiniGame::Balloon
