#pragma once
// Game::MiniGame::Halloween::AnimatedCandy: the flying copy of a freed candy. It waits on the
// board, grows over it, sails over the bag to a way point, swings to the bag's top and drops
// into its slot, which then shows the candy. It counts as flying from its creation until it
// lands, so the screen loads no next level under it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class HalloweenItem;
class HalloweenMiniGameSettings;

namespace Game::MiniGame::Halloween {

class BagSlot;

class AnimatedCandy : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::RectTransform> candyTarget;
  bool fromRight = false;
  engine::Vec3 finalPosition{};  // not used
  int orderInBasket = 0;         // not used
  const HalloweenMiniGameSettings* _settings = nullptr;
  const HalloweenItem* item = nullptr;
  engine::Ref<BagSlot> bagSlot;
  engine::Ref<engine::Transform> _candySlotsContainer;
  engine::Ref<engine::Image> image;

  // Joins the screen's flights.
  void Awake() override;
  void Start() override;
  // A flight cut short (the screen closed) still leaves the list.
  void OnDestroy() override;

 private:
  engine::Routine MoveToTargetPoint();
  void LeaveFlights();
};

}  // namespace Game::MiniGame::Halloween
