#pragma once
// UI::UIButton: a typed HUD button that fades like a panel. Its type gives it its extra role: a
// drop target for items dragged off the world grid (backpack, treasure bag), the next-world
// button that appears once a new world can be opened, or the back-to-merge-grid button whose
// outline changes colour while pressed.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "screens/ui/I_CanvasGroupShowable.h"
#include "screens/ui/TweenAnimation.h"
#include "screens/ui/UIButtonType.h"

class ItemManager;

namespace UI {

class UIButton : public I_CanvasGroupShowable,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  // Run after an item was stored through the button.
  engine::ActionList _AdditionalEvent;
  // Set by the builder.
  engine::Ref<engine::Text> _MainText;
  engine::Ref<engine::Text> _OutlinedText;
  engine::Color _DefaultOutlineColor = engine::Color::Black();
  engine::Color _SwipeOutlineColor = engine::Color::White();
  engine::Color _DisabledOutlineColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<TweenAnimation> _tweener;
  // Treasure-bag feedback: a grabbed item enters or leaves the button, an item was accepted, an
  // item goes back to the grid.
  engine::ActionList OnItemHoverEnter;
  engine::ActionList OnItemHoverLeave;
  engine::ActionList OnItemAddedToBag;
  engine::ActionList OnItemReturnToGrid;

  UIButtonType Type() const { return _Type; }
  void SetType(UIButtonType type) { _Type = type; }
  engine::Button* Button() const { return _Button.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetText(const std::string& text);
  void SetPriceText(const std::string& priceText);
  // The button's own switch only; the outline keeps its colour.
  void ManageInteractable(bool interactable);
  // The button's switch and the outline's colour (idle or disabled).
  void SetInteractable(bool isInteractable);
  // Plays the button's authored tween again from its beginning.
  void StartTween();

  // An item released over the button. True when a backpack button stored it in the backpack.
  bool OnItemPuttedOnBag(ItemManager* item);
  // True when a treasure-bag button handed it to the treasure bag; otherwise the item is sent
  // back to the grid.
  bool OnItemPuttedOnTreasureBag(ItemManager* item);
  // A backpack button grows while a dragged item is over it and shrinks back when it leaves.
  void TryScaleBagButton(bool scaleToBigger);
  void OnNoEmptySpaceInBag() {}

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  UIButtonType _Type = UIButtonType::BASIC;
  engine::Ref<engine::Button> _Button;
  engine::Vec3 _scale{1, 1, 1};

 private:
  void OnNextWorldUnlocked();
  void SetOutlineColor(engine::Color color);
  bool subscribed_ = false;
};

// The backpack button of the merge screen.
class UIButtonBackpack : public UIButton {
 public:
  void Awake() override;
};

}  // namespace UI
