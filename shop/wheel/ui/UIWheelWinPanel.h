#pragma once
// WheelOfFortune::UI::UIWheelWinPanel: what the spin won - the reward's picture and, for an item,
// its amount - with the button that claims it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace WheelOfFortune::UI {

class UIWheelOfFortunePanel;

class UIWheelWinPanel : public engine::Component {
 public:
  engine::Ref<UIWheelOfFortunePanel> _mainPanel;
  engine::Ref<engine::GameObject> _contentParent;  // not used by the code
  engine::Ref<engine::Image> _itemIconImage;
  engine::Ref<engine::GameObject> _itemAmount;
  engine::Ref<engine::Text> _itemAmountText;

  // Fills itself with the spin's result.
  void OnEnable() override;
  // The claim button.
  void ClaimReward();
};

}  // namespace WheelOfFortune::UI
