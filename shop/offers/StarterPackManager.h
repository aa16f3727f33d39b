#pragma once
// StarterPackManager: offers the starter pack when the game room starts, for as long as its
// window is open. The offer waits for the named tutorial and for network time; it is made only
// to a player who ran out of energy often enough and has not bought the pack. The first offer
// stamps the pack's record, which starts the window.
#include "core/database/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ShopItemPack;

class StarterPackManager : public engine::Component {
 public:
  static constexpr float kDelaySeconds = 1.0f;

  const ShopItemPack* starterPack = nullptr;
  TutorialType _showStarterPackAfterTutorialCompleted = TutorialType::Merging;

  void Start() override;

 private:
  engine::Routine TryShowStarterPackPanelRoutine();
};
