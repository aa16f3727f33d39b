#pragma once
// UIWorldUnlocked: the popup that celebrates a finished town. It shows the world before and
// after, the prize, and a button that pays the prize and takes the player to the next world.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CurrencyContainer;
namespace Worlds {
class World;
}

class UIWorldUnlocked : public engine::Component {
 public:
  engine::Ref<engine::Image> lockedWorldImage;
  engine::Ref<engine::Image> unlockedWorldImage;
  engine::Ref<engine::Text> textHouseCompleted;
  engine::Ref<engine::Text> prizeText;
  engine::Ref<engine::Image> prizeIcon;
  const CurrencyContainer* currencyContainer = nullptr;
  engine::Ref<engine::GameObject> goButton;
  std::string completedKey;
  int prize = 0;
  float fadeSeconds = 1.0f;

  // Once network time is valid: fills the popup for the current world and stamps its end date.
  void Show();
  // Pays the prize and starts the switch to the next world; later presses do nothing.
  void OnNextWorldButtonClicked();

 private:
  void Fill(const Worlds::World& world);
  void StampEndDate(const Worlds::World& world);
  const Worlds::World* world_ = nullptr;
  bool nextWorldStarted_ = false;
};
