#pragma once
// Game::MiniGame::Balloon::BallonMiniGameHUD: what the balloon game shows while it runs - the
// level, the catch counter, the level's target item with the item it merges into, the star bar
// with the playing character's head riding along it, the next endless reward and the
// character's three lives - and the start and lives popups it opens. Every text is a number.
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::MiniGame::Balloon {

class BalloonMiniGamePanel;
class UI_BalloonMiniGameLife;

class BallonMiniGameHUD : public engine::Component {
 public:
  // The two characters' heads on the star bar and their life icons (one a life).
  struct DogData {
    engine::Ref<engine::Transform> mirelHead, zaphelHead;
    std::vector<engine::Ref<UI_BalloonMiniGameLife>> mirelLifes, zaphelLifes;
    engine::Transform* MirelHead() const { return mirelHead.get(); }
    engine::Transform* ZaphelHead() const { return zaphelHead.get(); }
  };

  DogData dogData;
  engine::Ref<engine::Text> levelText, collectedItemsText;
  engine::Ref<engine::Image> targetItem, resultItem;
  engine::Ref<engine::Image> fill;
  std::vector<engine::Ref<engine::Transform>> fillEdges;  // the bar's start and end
  engine::Ref<engine::GameObject> stars, endlessRewardTransform;
  engine::Ref<engine::Image> endlessCurrencyRewardIcon;
  engine::Ref<engine::Text> endlessCurrencyRewardText;
  engine::Ref<BalloonMiniGamePanel> startPanel, lifePanel;
  bool isMirel = true;  // from the player record, when the display is made

  // Shows the playing character's head and lives.
  void Awake() override;

  void AssignTargetItem(const engine::SpritePtr& target, const engine::SpritePtr& result);
  void ChangeLevel(int level, int goal);
  void CollectItem(int caught, int goal);
  void LostLife();
  void ResetLifes();
  void UpdateFill(float ratio);
  void HideStars();
  void SetEndlessModeNextLevelReward(const engine::SpritePtr& icon, int amount);
  void ShowStartGamePopup();
  void ShowNoLifePopup(int, int);

 private:
  std::vector<engine::Ref<UI_BalloonMiniGameLife>>& PlayingLifes();
  engine::Transform* PlayingHead() const;
};

}  // namespace Game::MiniGame::Balloon
