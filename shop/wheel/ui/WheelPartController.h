#pragma once
// WheelOfFortune::UI::WheelPartController: one segment of the wheel - the reward it holds, drawn
// as its picture over the segment's face with the amount under it (a skin shows no amount). A
// rare segment takes the face of a rare item or a rare skin.
#include "core/database/content/WheelOfFortuneReward.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"

namespace WheelOfFortune::UI {

class WheelPartController : public engine::Component {
 public:
  enum class WheelSegmentType : int { Normal = 0, Rare = 1 };

  engine::Ref<engine::RectTransform> _itemParent;  // not used by the code
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::Image> _backgroundImage;
  float _itemHeight = 15;   // the icon's local height for an item
  float _skinHeight = -15;  // and for a skin
  engine::Ref<engine::Text> _itemAmount;
  engine::Ref<engine::GameObject> _itemAmountBack;  // the pill under the amount, hidden with it
  WheelSegmentType segmentType = WheelSegmentType::Normal;
  bool taken = false;
  engine::SpritePtr _rareItemBG;
  engine::SpritePtr _rareSkinBG;
  const WheelOfFortuneReward* _item = nullptr;

  // Stores the reward and marks the segment taken; draws it when asked.
  void SetWheelItem(const WheelOfFortuneReward* reward, bool doUpdateVisuals);
  void UpdateItemVisuals();
};

}  // namespace WheelOfFortune::UI
