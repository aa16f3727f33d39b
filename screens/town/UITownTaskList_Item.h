#pragma once
// Town::UITownTaskList_Item: one row of the town task list: a piece on offer with its picture,
// price and experience, and the button that buys it while the stars cover the price. A row
// buys its piece once: after that (or before it is set up) its button is off and taps do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TownFurnishingObject;

namespace Town {

class UITownTasksList;

enum class TownTaskListItemState { SETTED_UP = 0, FREE_TO_USE = 1 };

class UITownTaskList_Item : public engine::Component {
 public:
  // The picture's colour for a piece drawn without one, so the row never shows a hole.
  static constexpr engine::Color kNoPictureColor{0, 1, 1, 1};

  engine::Ref<engine::Image> _MiniatureImage;
  engine::Ref<engine::Text> _RewardExpCountText;
  engine::Ref<engine::Text> _StarsCountToObtainText;
  engine::Ref<engine::Button> _BuyForStarsButton;
  engine::Ref<engine::Text> _NameText;
  engine::Ref<UITownTasksList> _taskList;
  const TownFurnishingObject* _TownFurnishingObject = nullptr;
  TownTaskListItemState _TownTaskListItemState = TownTaskListItemState::FREE_TO_USE;

  engine::Button* BuyForStarsButton() const { return _BuyForStarsButton.get(); }
  TownTaskListItemState townTaskListItemState() const { return _TownTaskListItemState; }
  const TownFurnishingObject* townFurnishingObject() const { return _TownFurnishingObject; }

  void Awake() override;
  void Setup(const TownFurnishingObject* piece);
  // While the row shows a piece on offer, its button follows whether the stars cover the price.
  void OnShouldRefresh();
  bool CanBuy() const;
  void OnBuyButtonClicked();
};

}  // namespace Town
