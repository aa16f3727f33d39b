#pragma once
// UIStarterPackButton: the HUD button of the starter pack; it shows the time left in the pack's
// window while network time is valid. It is switched on when the offer is made and off once the
// pack is bought.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ShopItemPack;
struct ShopPackSaveData;

class UIStarterPackButton : public engine::Component {
 public:
  const ShopItemPack* shopItemPack = nullptr;
  engine::Ref<engine::Text> timeText;
  std::shared_ptr<ShopPackSaveData> shopPackSaveData;

  float elapasedTime() const;
  float packRemainingTime() const;

  void Start() override;
  void Update() override;
};
