#pragma once
// Game::MiniGame::Halloween::BagSlot: one slot of the pumpkin-shaped bag under the board. It is
// marked filled the moment its candy is freed, and shows the filled picture once the candy lands.
#include <string>

#include "core/database/content/HalloweenLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class HalloweenItem;

namespace Game::MiniGame::Halloween {

class BagSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::RectTransform> _rectTransform;
  HalloweenLevel::BagSlot slotData;
  bool candyInSlot = false;
  std::string _bagParticles;  // played when a candy lands

  void Awake() override;
  // The empty picture at its own size, the authored place and turn.
  void SetSlotData(const HalloweenLevel::BagSlot& data);
  // The filled or the empty picture; the size stays.
  void SetCandyState(bool filled);
  // The flown candy landed: particles, the filled picture, and the screen counts it.
  void UnlockCandy(const HalloweenItem* item);
};

}  // namespace Game::MiniGame::Halloween
